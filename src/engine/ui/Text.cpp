/*
 * Lays out a string in the element's rect and emits one draw command per non-empty line. Layout
 * caches its result, and both Draw and CaretPosition work from it, so the caret follows the same
 * line breaks and fitted size as the drawn text. CurrentSettings refreshes the font name and rect
 * size first, which lets a plain comparison detect resizing.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/backend/FixedAdvanceTextRasterizer.h"
#include "engine/res/Font.h"
#include "engine/scene/EngineLoop.h"
#include "engine/scene/RenderContext.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLayout.h"

namespace Quorlan::Tapstride::Engine {

const std::string& Text::fontName() const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string fallback = DefaultFont;
    return fontValue && !fontValue->name.empty() ? fontValue->name : fallback;
}

const ITextRasterizer& Text::Metrics() {
    // Without a device (a loop built for a test with no backend) text is still laid out, with plain
    // deterministic metrics, so screens behave the same and their draw lists can be checked.
    static const FixedAdvanceTextRasterizer deviceless;
    EngineLoop* loop = EngineLoop::Current();
    const ITextRasterizer* device = loop ? loop->textRasterizer() : nullptr;
    return device ? *device : deviceless;
}

const TextGenerationSettings& Text::CurrentSettings() const {
    const std::string& name = fontName();
    if (settings.font != name) settings.font = name;
    Vector2 size = rectTransform().rect().size();
    settings.width = size.x;
    settings.height = size.y;
    return settings;
}

float Text::preferredWidth() const {
    return TextLayout(Metrics()).PreferredWidth(textValue, CurrentSettings());
}

float Text::preferredHeight() const {
    return TextLayout(Metrics()).PreferredHeight(textValue, CurrentSettings());
}

const TextLayoutResult& Text::Layout() const {
    const ITextRasterizer& metrics = Metrics();
    const TextGenerationSettings& current = CurrentSettings();
    // The rasterizer is compared by address. The settings must be kept as a copy, since
    // CurrentSettings returns a reference to the one object it updates in place.
    if (laidOutWith != &metrics || laidOutText != textValue || !(laidOutSettings == current)) {
        layout = TextLayout(metrics).Generate(textValue, current);
        laidOutWith = &metrics;
        laidOutText = textValue;
        laidOutSettings = current;
    }
    return layout;
}

Vector2 Text::CaretPosition(std::size_t offset) const {
    const TextLayoutResult& lines = Layout();
    Rect own = rectTransform().rect();
    if (lines.lines.empty()) {
        // An empty text puts the caret where its first line would start.
        TextLayoutResult one = TextLayout(Metrics()).Generate(" ", CurrentSettings());
        float top = one.lines.empty() ? own.yMax() : own.y + one.lines[0].top;
        // Takes the middle of the measured space: with x 45 and width 10 the caret stands at 50,
        // the centre of a rect 100 wide.
        float x = one.lines.empty() ? own.x : own.x + one.lines[0].x + one.lines[0].width / 2;
        return {x, top};
    }
    offset = std::min(offset, textValue.size());
    std::size_t searchFrom = 0;
    const PlacedLine* last = &lines.lines.front();
    std::size_t lastStart = 0;
    for (const PlacedLine& line : lines.lines) {
        // Lines carry their text but no offset, so each is searched for from the end of the one
        // before, which keeps repeated lines apart. For "ab ab" broken at the space, the second
        // "ab" is found at 3: offset 2 stays at the end of the first line and offset 3 starts the
        // second.
        std::size_t start = textValue.find(line.text, searchFrom);
        if (start == std::string::npos) break;
        if (offset < start) break;
        last = &line;
        lastStart = start;
        searchFrom = start + line.text.size();
    }
    // Capped for offsets among characters dropped at a break, which all map to the line's end.
    std::size_t within = std::min(offset - lastStart, last->text.size());
    // Measures at the laid-out size, which best fit may have made different from fontSize.
    float width =
        Metrics().Measure(laidOutSettings.font, lines.fontSize, std::string_view(last->text).substr(0, within)).width;
    return {own.x + last->x + width, own.y + last->top};
}

void Text::Draw(RenderContext& context, Color finalColor) {
    if (textValue.empty()) return;
    const TextLayoutResult& lines = Layout();
    const RectTransform& rect = rectTransform();
    Rect own = rect.rect();
    float scale = rect.lossyScale().y;
    float rotation = rect.worldRotation();
    const Outline* outline = GetComponent<Outline>();
    if (outline && !outline->enabled()) outline = nullptr;

    for (const PlacedLine& line : lines.lines) {
        // Blank lines need no command, because each line's position comes from its own top.
        if (line.text.empty()) continue;
        TextLine& command = context.AddText();
        command.font = laidOutSettings.font;
        command.pixelSize = lines.fontSize;
        command.text = line.text;
        command.color = finalColor;
        command.position = rect.TransformPoint({own.x + line.x, own.y + line.top});
        command.scale = scale;
        command.rotation = rotation;
        command.outlineWidth = 0;
        if (outline) {
            Color edge = outline->effectColor();
            // Multiplying lets the outline fade with the text: 0.5 on a text at alpha 0.5 becomes
            // 0.25.
            edge.a *= outline->useGraphicAlpha() ? finalColor.a : 1.0f;
            command.outlineWidth = outline->width();
            command.outlineColor = edge;
        }
    }
}

} // namespace Quorlan::Tapstride::Engine
