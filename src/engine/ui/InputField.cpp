/*
 * Edits one line of UTF-8 text at a caret held as a byte offset, and draws that caret. Typed and
 * assigned text both pass through Accept, which filters by content type and limit; the edit then
 * refreshes the views through ShowText and reports through onValueChanged. A click or selection
 * gives focus, and DeactivateInputField ends it and invokes onEndEdit. Update reads the keyboard
 * only while the field is focused.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ReferenceMap.h"
#include "engine/scene/RenderContext.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/mesh/MeshPlacement.h"
#include "engine/ui/text/Utf8.h"

namespace Quorlan::Tapstride::Engine {

namespace {
bool IsAsciiDigit(std::string_view c) {
    return c.size() == 1 && c[0] >= '0' && c[0] <= '9';
}
bool IsAsciiLetter(std::string_view c) {
    return c.size() == 1 && ((c[0] >= 'a' && c[0] <= 'z') || (c[0] >= 'A' && c[0] <= 'Z'));
}
// Tabs, line breaks and other control characters have no place in a one-line field.
bool IsControl(std::string_view c) {
    return c.size() == 1 && (static_cast<unsigned char>(c[0]) < 0x20 || c[0] == 0x7F);
}
} // namespace

void InputField::textComponent(Text* value) {
    textView = value;
    ShowText();
}

void InputField::placeholder(Graphic* value) {
    placeholderGraphic = value;
    ShowText();
}

void InputField::characterLimit(int value) {
    limit = std::max(0, value);
    // Filters the present text again, so a lower limit cuts it: "hello" with a limit of 3 becomes
    // "hel". A limit of 0 means no limit.
    SetText(textValue, true);
}

void InputField::contentType(ContentType value) {
    content = value;
    SetText(textValue, true);
}

void InputField::caretPosition(std::size_t value) {
    // The caret must never split a code point. Continuation bytes have 10 as their top bits, so
    // the loop steps back over them: in "aé", three bytes long, a request for 2 lands on 1, while
    // 3 is the end and stays.
    value = std::min(value, textValue.size());
    while (value > 0 && value < textValue.size() && (static_cast<unsigned char>(textValue[value]) & 0xC0) == 0x80)
        --value;
    caret = value;
    // Restarts the blink in its visible half, so the caret shows while it is being moved.
    blinkStart = Time::unscaledTime();
}

std::string InputField::Accept(std::string_view typed) const {
    std::string accepted;
    std::string_view before = std::string_view(textValue).substr(0, caret);
    std::string_view after = std::string_view(textValue).substr(caret);
    std::size_t count = Utf8::CodePointCount(textValue);
    for (std::size_t at = 0; at < typed.size();) {
        std::size_t length = Utf8::CodePointLength(typed, at);
        std::string_view c = typed.substr(at, length);
        at += length;
        // The limit counts code points, not bytes, and once it is reached nothing later in the
        // input can fit either.
        if (limit > 0 && count >= static_cast<std::size_t>(limit)) break;
        if (IsControl(c)) continue;
        bool atStart = before.empty() && accepted.empty();
        // Includes what this call has already accepted, so "1.2.3" typed at once into an empty
        // decimal field becomes "1.23".
        std::string sofar = std::string(before) + accepted + std::string(after);
        bool ok = true;
        switch (content) {
        case ContentType::Standard: break;
        case ContentType::Alphanumeric: ok = IsAsciiDigit(c) || IsAsciiLetter(c); break;
        case ContentType::IntegerNumber:
            ok = IsAsciiDigit(c) || (c == "-" && atStart && sofar.find('-') == std::string::npos);
            break;
        case ContentType::DecimalNumber:
            ok = IsAsciiDigit(c) || (c == "-" && atStart && sofar.find('-') == std::string::npos) ||
                 (c == "." && sofar.find('.') == std::string::npos);
            break;
        }
        if (!ok) continue;
        accepted.append(c);
        ++count;
    }
    return accepted;
}

void InputField::SetText(std::string value, bool notify) {
    // Filtered as if typed into an empty field, so a set text obeys the same rules as typing.
    std::string previous = std::move(textValue);
    // Accept reads textValue and caret, so both are cleared first; otherwise the old text would
    // count towards the limit and the sign and point checks.
    textValue.clear();
    std::size_t previousCaret = caret;
    caret = 0;
    textValue = Accept(value);
    // The old offset may fall inside a code point of the new text; caretPosition then moves it
    // back to a boundary.
    caret = std::min(previousCaret, textValue.size());
    caretPosition(caret);
    ShowText();
    if (notify && textValue != previous) onValueChanged.Invoke(textValue);
}

void InputField::Insert(std::string_view typed) {
    std::string accepted = Accept(typed);
    if (accepted.empty()) return;
    textValue.insert(caret, accepted);
    caretPosition(caret + accepted.size());
    ShowText();
    onValueChanged.Invoke(textValue);
}

void InputField::EraseBefore() {
    if (caret == 0) return;
    // Removes a whole code point, however many bytes it takes.
    std::size_t start = Utf8::PreviousBoundary(textValue, caret);
    textValue.erase(start, caret - start);
    caretPosition(start);
    ShowText();
    onValueChanged.Invoke(textValue);
}

void InputField::EraseAfter() {
    if (caret >= textValue.size()) return;
    // The caret keeps its offset, since the text after it moves up to meet it.
    textValue.erase(caret, Utf8::CodePointLength(textValue, caret));
    ShowText();
    onValueChanged.Invoke(textValue);
}

void InputField::ShowText() {
    if (textView) textView->text(textValue);
    if (placeholderGraphic) placeholderGraphic->enabled(textValue.empty());
}

void InputField::ActivateInputField() {
    // Pressing a field can focus it through OnSelect before the click arrives; the second call
    // returns here and leaves textAtFocus as it was.
    if (focused || !IsInteractable() || !isActiveAndEnabled()) return;
    focused = true;
    focusFrame = Time::frameCount();
    textAtFocus = textValue;
    caretPosition(textValue.size());
}

void InputField::DeactivateInputField() {
    if (!focused) return;
    // Cleared before the event, so a listener that clears the selection, and so comes back here
    // through OnDeselect, does not cause a second onEndEdit.
    focused = false;
    onEndEdit.Invoke(textValue);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == InputButton::Left) ActivateInputField();
}

void InputField::OnSelect(PointerEventData& eventData) {
    Selectable::OnSelect(eventData);
    ActivateInputField();
}

void InputField::OnDeselect(PointerEventData& eventData) {
    Selectable::OnDeselect(eventData);
    DeactivateInputField();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    ShowText();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Update() {
    Selectable::Update();
    if (!focused) return;
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    // The text typed in the frame of the click that focused the field was meant for whatever had focus.
    if (Time::frameCount() == focusFrame) return;
    // Keys that arrive in the same frame are applied in this fixed order, typed text first.
    if (!Input::inputString().empty()) Insert(Input::inputString());
    if (Input::GetKeyDown(KeyCode::Backspace)) EraseBefore();
    if (Input::GetKeyDown(KeyCode::Delete)) EraseAfter();
    if (Input::GetKeyDown(KeyCode::LeftArrow)) caretPosition(Utf8::PreviousBoundary(textValue, caret));
    if (Input::GetKeyDown(KeyCode::RightArrow)) caretPosition(caret + Utf8::CodePointLength(textValue, caret));
    if (Input::GetKeyDown(KeyCode::Home)) caretPosition(0);
    if (Input::GetKeyDown(KeyCode::End)) caretPosition(textValue.size());
    bool end = Input::GetKeyDown(KeyCode::Return);
    if (Input::GetKeyDown(KeyCode::Escape)) {
        // Escape puts back the text from when focus was gained and then ends like Return, so
        // onEndEdit receives the restored text.
        SetText(textAtFocus, true);
        end = true;
    }
    if (end) {
        DeactivateInputField();
        EventSystem* events = EventSystem::current();
        // A field left selected would get no OnSelect from being pressed again, because the event
        // system ignores a selection that does not change.
        if (events && events->currentSelectedGameObject() == &gameObject()) events->SetSelectedGameObject(nullptr);
    }
}

bool InputField::CaretVisible() const {
    if (!focused || !textView) return false;
    if (blinkRate <= 0) return true;
    // At a rate of 2 the period is 0.5 seconds: the caret shows for the first 0.25 and is hidden
    // for the rest.
    double period = 1.0 / blinkRate;
    return std::fmod(Time::unscaledTime() - blinkStart, period) < period / 2;
}

void InputField::RenderAfterChildren(RenderContext& context) {
    // CaretVisible has to be tested first: it is false without a text view, which the rest of the
    // method dereferences.
    if (!CaretVisible() || !textView->gameObject().activeInHierarchy()) return;
    const RectTransform& rect = textView->rectTransform();
    Vector2 top = textView->CaretPosition(caret);
    float height = textView->Layout().lineHeight;
    if (height <= 0) height = static_cast<float>(textView->fontSize());
    // The caret point is the top centre of the bar and y runs upwards, so a top of 20 and a height
    // of 16 put the bottom edge at 4.
    Rect bar{top.x - caretWidthValue / 2, top.y - height, caretWidthValue, height};
    UIMesh quad;
    quad.AddQuad(bar, Rect{0, 0, 1, 1});
    Color color = caretColorValue;
    color.a *= context.alpha();
    // The bar is in the text's local space, so it is placed with the text's matrix, not the
    // field's own.
    MeshPlacement::Place(quad, rect.localToWorldMatrix(), color, context.AddGeometry());
}

void InputField::RemapReferences(const ReferenceMap& map) {
    Selectable::RemapReferences(map);
    map.Remap(textView);
    map.Remap(placeholderGraphic);
}

} // namespace Quorlan::Tapstride::Engine
