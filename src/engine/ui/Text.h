#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/layout/ILayoutElement.h"
#include "engine/ui/text/TextGenerationSettings.h"
#include "engine/ui/text/TextLayoutResult.h"

namespace Quorlan::Tapstride::Engine {

class ITextRasterizer;
struct Font;

/// A text element: laid out in its rect (wrapping, alignment, line spacing, best fit) with the
/// device's font metrics, drawn as one text line per laid-out line.
class Text final : public ComponentOf<Text, Graphic>, public ILayoutElement {
public:
    static constexpr const char* DefaultFont = "RobotoSlab-Regular";

    /// New texts are dark grey, readable on the light panels most labels sit on.
    Text() { color({0.196f, 0.196f, 0.196f, 1}); }

    [[nodiscard]] const std::string& text() const { return textValue; }
    void text(std::string value) { textValue = std::move(value); }
    /// The font resource; null draws with the default font.
    [[nodiscard]] const Font* font() const { return fontValue; }
    void font(const Font* value) { fontValue = value; }
    [[nodiscard]] const std::string& fontName() const;
    [[nodiscard]] int fontSize() const { return settings.fontSize; }
    void fontSize(int value) { settings.fontSize = value; }
    [[nodiscard]] TextAnchor alignment() const { return settings.alignment; }
    void alignment(TextAnchor value) { settings.alignment = value; }
    [[nodiscard]] HorizontalWrapMode horizontalOverflow() const { return settings.horizontalOverflow; }
    void horizontalOverflow(HorizontalWrapMode value) { settings.horizontalOverflow = value; }
    [[nodiscard]] VerticalWrapMode verticalOverflow() const { return settings.verticalOverflow; }
    void verticalOverflow(VerticalWrapMode value) { settings.verticalOverflow = value; }
    [[nodiscard]] float lineSpacing() const { return settings.lineSpacing; }
    void lineSpacing(float value) { settings.lineSpacing = value; }
    [[nodiscard]] bool resizeTextForBestFit() const { return settings.resizeTextForBestFit; }
    void resizeTextForBestFit(bool value) { settings.resizeTextForBestFit = value; }
    [[nodiscard]] int resizeTextMinSize() const { return settings.resizeTextMinSize; }
    void resizeTextMinSize(int value) { settings.resizeTextMinSize = value; }
    [[nodiscard]] int resizeTextMaxSize() const { return settings.resizeTextMaxSize; }
    void resizeTextMaxSize(int value) { settings.resizeTextMaxSize = value; }

    /// Width of the text on one line per line break, at fontSize.
    [[nodiscard]] float preferredWidth() const override;
    /// Height of the text wrapped at the rect's width (when wrapping), at fontSize.
    [[nodiscard]] float preferredHeight() const override;

    /// The lines as laid out for the rect now (the size chosen under best fit is in it).
    [[nodiscard]] const TextLayoutResult& Layout() const;
    /// Where a caret before the byte `offset` of text() stands, in the element's own space: the left
    /// end x and the top of its line (x, top); lines broken at a space put a caret on that space at the
    /// end of the earlier line.
    [[nodiscard]] Vector2 CaretPosition(std::size_t offset) const;

protected:
    void Draw(RenderContext& context, Color finalColor) override;

private:
    /// The settings with the font and the rect's size brought up to date (in place, so a still frame
    /// allocates nothing).
    [[nodiscard]] const TextGenerationSettings& CurrentSettings() const;
    [[nodiscard]] static const ITextRasterizer& Metrics();

    std::string textValue;
    const Font* fontValue = nullptr;
    mutable TextGenerationSettings settings;

    // Layout is redone only when the text, its settings or the metrics changed.
    mutable std::string laidOutText;
    mutable TextGenerationSettings laidOutSettings;
    mutable const ITextRasterizer* laidOutWith = nullptr;
    mutable TextLayoutResult layout;
};

} // namespace Quorlan::Tapstride::Engine
