#pragma once

#include <string>

#include "engine/ui/text/TextAnchor.h"
#include "engine/ui/text/WrapModes.h"

namespace Quorlan::Tapstride::Engine {

/// Everything that decides how a text is laid out in its rectangle (sizes in canvas units).
struct TextGenerationSettings {
    std::string font;
    int fontSize = 14;
    float lineSpacing = 1;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    float width = 0;
    float height = 0;

    bool operator==(const TextGenerationSettings&) const = default;
};

} // namespace Quorlan::Tapstride::Engine
