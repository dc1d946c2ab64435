#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Color.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/events/UIEvent.h"

namespace Quorlan::Tapstride::Engine {

class Graphic;
class Text;

/// A one-line text box. A click (or being selected) focuses it; while focused it takes the text typed
/// each frame, Backspace and Delete, the arrow keys, Home and End; Return ends the edit and Escape
/// ends it restoring the text it started with. The placeholder shows while the text is empty.
class InputField final : public ComponentOf<InputField, Selectable>, public IPointerClickHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric };

    [[nodiscard]] const std::string& text() const { return textValue; }
    /// Replaces the text (filtered by the content type and cut to the character limit); raises
    /// onValueChanged when it changes.
    void text(std::string value) { SetText(std::move(value), true); }
    void SetTextWithoutNotify(std::string value) { SetText(std::move(value), false); }

    [[nodiscard]] Text* textComponent() const { return textView; }
    void textComponent(Text* value);
    [[nodiscard]] Graphic* placeholder() const { return placeholderGraphic; }
    void placeholder(Graphic* value);
    /// Characters (code points) allowed; 0 for no limit.
    [[nodiscard]] int characterLimit() const { return limit; }
    void characterLimit(int value);
    [[nodiscard]] ContentType contentType() const { return content; }
    void contentType(ContentType value);
    /// Byte offset of the caret in text(), always at a character boundary.
    [[nodiscard]] std::size_t caretPosition() const { return caret; }
    void caretPosition(std::size_t value);
    [[nodiscard]] Color caretColor() const { return caretColorValue; }
    void caretColor(Color value) { caretColorValue = value; }
    [[nodiscard]] float caretWidth() const { return caretWidthValue; }
    void caretWidth(float value) { caretWidthValue = value; }
    /// Blinks per second; 0 keeps the caret on.
    [[nodiscard]] float caretBlinkRate() const { return blinkRate; }
    void caretBlinkRate(float value) { blinkRate = value; }

    [[nodiscard]] bool isFocused() const { return focused; }
    void ActivateInputField();
    /// Ends the edit: raises onEndEdit with the text.
    void DeactivateInputField();

    /// After every change of the text, with the new text.
    UIEvent<std::string> onValueChanged;
    /// When an edit ends (Return, Escape, focus moving away), with the final text.
    UIEvent<std::string> onEndEdit;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSelect(PointerEventData& eventData) override;
    void OnDeselect(PointerEventData& eventData) override;
    /// The caret, over the text.
    void RenderAfterChildren(RenderContext& context) override;
    void RemapReferences(const ReferenceMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void SetText(std::string value, bool notify);
    /// The part of `typed` that may go in at the caret, by content type and limit.
    [[nodiscard]] std::string Accept(std::string_view typed) const;
    void Insert(std::string_view typed);
    void EraseBefore();
    void EraseAfter();
    void ShowText();
    [[nodiscard]] bool CaretVisible() const;

    std::string textValue;
    Text* textView = nullptr;
    Graphic* placeholderGraphic = nullptr;
    int limit = 0;
    ContentType content = ContentType::Standard;
    std::size_t caret = 0;
    Color caretColorValue{0.196f, 0.196f, 0.196f, 1};
    float caretWidthValue = 2;
    float blinkRate = 0.85f;

    bool focused = false;
    std::uint64_t focusFrame = 0;
    std::string textAtFocus;
    double blinkStart = 0;
};

} // namespace Quorlan::Tapstride::Engine
