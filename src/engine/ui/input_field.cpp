/*
 * Edits one line of UTF-8 text for as long as the field holds the input focus. Typing and
 * Backspace both end in SetText, which filters, stores and then announces the text, and only if it
 * changed.
 */
#include "engine/ui/input_field.h"

#include "engine/base/time.h"
#include "engine/ui/markup.h"

namespace qs {

void InputField::SetText(std::string_view text) {
    std::string kept;
    for (int count = 0; !text.empty() && count < characterLimit;) {
        const char32_t code = TakeCodePoint(text);
        if (code < ' ') continue;
        AppendCodePoint(kept, code);
        ++count;
    }
    if (kept == text_) return;
    text_ = kept;
    if (label) label->SetText(kept);
    if (placeholder) placeholder->SetActive(kept.empty());
    onValueChanged.Invoke(kept);
}

// The focus goes before the event is raised, so a handler that disables the field or calls this
// again does not report the end twice.
void InputField::EndEdit() {
    if (Input::FocusedField() != this) return;
    Input::Focus(nullptr);
    onEndEdit.Invoke(std::string(text_));
}

void InputField::HandleKey(Key key) {
    if (key == Key::Backspace) {
        // Steps back over continuation bytes to the lead byte, so a two-byte letter goes as a
        // whole; empty text stays empty.
        std::size_t length = text_.size();
        while (length > 0 && (text_[--length] & 0xc0) == 0x80) continue;
        return SetText(text_.substr(0, length));
    }
    EndEdit();
    if (key == Key::Enter) onSubmit.Invoke(std::string(text_));
}

void InputField::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) BeginEdit();
}

void InputField::LateUpdate() {
    if (!caret || !label) return;
    caret->SetEnabled(Input::FocusedField() == this && std::fmod(Time::UnscaledNow(), 1) < 0.6);
    if (!caret->IsEnabled()) return;
    const float end = text_.empty() ? label->node().LocalRect().min.x : label->Bounds().max.x;
    caret->node().SetLocalPosition({end + caret->node().Size().x, 0, 0});
}

}  // namespace qs
