#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/CanvasScaling.h"

namespace Quorlan::Tapstride::Engine {

/// The root of a UI tree. The outermost canvas fills its parent (the whole reference canvas for a root
/// object); the reference canvas is fitted to the window by one shared scaling, which backends use to map pointer
/// positions and images use to rasterise pictures at the pixel size they appear.
class Canvas final : public ComponentOf<Canvas> {
public:
    /// The scaling of the last frame drawn (identity until a window size is known).
    [[nodiscard]] static const CanvasScaling& scaling();
    /// Fits the reference canvas to a window of this size.
    static void windowSize(PixelSize window);
    /// Window pixels per canvas unit.
    [[nodiscard]] static float scaleFactor() { return scaling().scale; }
    /// Whole reference pixels covering a length in canvas units (at least 1): the raster size of a picture in
    /// a texture key. Backends scale it by their window's scale, so pictures stay sharp in any window.
    [[nodiscard]] static int PixelsFor(float canvasUnits);

    /// The canvas that holds this object: the nearest Canvas at or above it; null outside any canvas.
    [[nodiscard]] static Canvas* Of(const GameObject& object);
    /// True when a disabled Canvas sits on this very object: its whole tree is then neither drawn nor hit
    /// by pointers, while its components go on updating (a scene can be prepared out of sight).
    [[nodiscard]] static bool IsDisabledOn(const GameObject& object);
    /// True when a disabled Canvas sits on the object or on one of its ancestors.
    [[nodiscard]] static bool IsHidden(const GameObject& object);

    /// While disabled, the tree is still walked each frame into a list the renderer only makes ready
    /// (textures, text), never draws: a screen built behind a loading picture then shows without a
    /// frame spent rasterising all of it. Off by default, since the walk costs a render pass.
    void prepareWhileDisabled(bool prepare) { prepareHidden = prepare; }
    [[nodiscard]] bool prepareWhileDisabled() const { return prepareHidden; }

protected:
    void Awake() override;

private:
    bool prepareHidden = false;
};

} // namespace Quorlan::Tapstride::Engine
