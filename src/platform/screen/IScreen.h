#pragma once

namespace Quorlan::Tapstride::Platform {

/// The size and density of the screen the game is drawn on. The window backend reports them
/// whenever they change; the game only reads them.
class IScreen {
public:
    virtual ~IScreen() = default;

    /// Drawable size in pixels.
    [[nodiscard]] virtual int Width() const = 0;
    [[nodiscard]] virtual int Height() const = 0;

    /// Dots per inch; 0 when the device does not know.
    [[nodiscard]] virtual float Dpi() const = 0;

    /// Called by the backend with what the device reports. Throws std::invalid_argument for a
    /// size that is not positive or a negative density.
    virtual void Report(int width, int height, float dpi) = 0;
};

} // namespace Quorlan::Tapstride::Platform
