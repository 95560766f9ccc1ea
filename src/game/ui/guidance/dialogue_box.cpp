/*
 * Shows a toast that fades in, rests, then rises while fading out, and hands itself back to its
 * manager at the end.
 */
#include "game/ui/guidance/dialogue_box.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/ui/guidance/dialogue_box_manager.h"

namespace qs {
namespace {

constexpr float RestSeconds = 0.3f;
constexpr float Rise = 80;

}  // namespace

DialogueBox::DialogueBox(Text& text, CanvasGroup& group) : dialogueText(text), canvasGroup_(group) {}

bool DialogueBox::Shows(const std::string& text) const { return dialogueText && dialogueText->GetText() == text; }

void DialogueBox::SetBox(const std::string& text, Color color) {
    dialogueText->SetText(text);
    dialogueText->color = color;
    canvasGroup_->alpha = 0;
    // A toast shown again starts over: the run it was in must not put it away.
    sequence.Kill();
    // The box is opaque at 0.1 s, starts to leave at 0.3 s, is invisible at 1.6 s and is despawned
    // at 1.9 s. The rise is relative and SetBox does not reset the position, so the caller must
    // place the box.
    sequence = Sequence(this)
                   .Append(Tween::Fade(canvasGroup_, 1, 0.1f))
                   .Insert(RestSeconds, Tween::Fade(canvasGroup_, 0, 1.3f).SetEase(Ease::Linear))
                   .Insert(RestSeconds, Tween::AnchoredMoveY(this, Rise, 1.6f).Relative().SetEase(Ease::OutCubic))
                   .OnComplete(this, [this] { DialogueBoxManager::Instance()->SafeDespawn(*this); });
}

}  // namespace qs
