#pragma once

#include <string>
#include <string_view>

#include "engine/ui/button.h"
#include "engine/ui/input.h"
#include "engine/ui/text.h"

namespace qs {

/// One line of text that the player types. A tap begins the edit; Enter, Escape or a touch elsewhere ends it.
class InputField final : public Selectable {
public:
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;
    /// Enter was pressed.
    Event<std::string> onSubmit;
    int characterLimit = 64;
    Ref<Text> label;
    /// Shown while it is empty.
    Ref<Node> placeholder;
    /// A child of the label, which blinks after the last letter.
    Ref<Graphic> caret;

    const std::string& GetText() const { return text_; }
    /// Drops control characters and whatever exceeds the limit.
    void SetText(std::string_view text);

    void BeginEdit() { Input::Focus(this); }
    void EndEdit();
    void Insert(std::string_view text) { SetText(text_ + std::string(text)); }
    void HandleKey(Key key);

    void OnPointerClick(const PointerEvent& event) override;

private:
    void LateUpdate() override;
    void OnDisable() override { EndEdit(); }

    std::string text_;
};

}  // namespace qs
