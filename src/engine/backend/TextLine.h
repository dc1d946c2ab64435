#pragma once

#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace Quorlan::Tapstride::Engine {

/// One line of text, already laid out by the UI (wrapping and alignment are done above the backend).
///
/// The line box starts at `position`, its top-left corner in canvas units (y up, so the line extends
/// downwards by one line height); glyphs sit on the baseline one ascent below it. The line is drawn at
/// `pixelSize` canvas units, then scaled by `scale` and rotated by `rotation` degrees counter-clockwise,
/// both about `position`.
struct TextLine {
    /// Font resource name, e.g. "RobotoSlab-Regular".
    std::string font;
    int pixelSize = 14;
    /// UTF-8.
    std::string text;
    Color color = Color::black();
    Vector2 position;
    float scale = 1;
    float rotation = 0;
    /// Outline thickness in canvas units; 0 draws none.
    float outlineWidth = 0;
    Color outlineColor = Color::black();
    std::optional<Rect> clip;

    bool operator==(const TextLine&) const = default;
};

} // namespace Quorlan::Tapstride::Engine
