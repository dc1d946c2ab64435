#pragma once

#include "platform/screen/IScreen.h"

namespace Quorlan::Tapstride::Platform {

/// The window's drawable size and the display's density as the window backend reports them.
/// Until the first report it holds the reference canvas at a common desktop density, so
/// code that runs before a window exists (headless runs) still reads sensible numbers.
class DesktopScreen final : public IScreen {
public:
    static constexpr int InitialWidth = 640;
    static constexpr int InitialHeight = 960;
    static constexpr float InitialDpi = 96.0f;

    [[nodiscard]] int Width() const override { return width; }
    [[nodiscard]] int Height() const override { return height; }
    [[nodiscard]] float Dpi() const override { return dpi; }
    void Report(int newWidth, int newHeight, float newDpi) override;

private:
    int width = InitialWidth;
    int height = InitialHeight;
    float dpi = InitialDpi;
};

} // namespace Quorlan::Tapstride::Platform
