#pragma once

#include <string>

#include "engine/tween/tween.h"

namespace qs {

class CanvasGroup;
class Text;

/// One toast.
class DialogueBox : public Component {
public:
    DialogueBox(Text& text, CanvasGroup& group);

    /// Shows the text, rises, fades and goes back to its pool.
    void SetBox(const std::string& text, Color color);
    void OnDespawn() { sequence.Kill(); }
    bool Shows(const std::string& text) const;

private:
    Ref<Text> dialogueText;
    Ref<CanvasGroup> canvasGroup_;
    Tween sequence;
};

DialogueBox& BuildDialogueBox(Node& parent);

}  // namespace qs
