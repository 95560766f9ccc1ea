#pragma once

#include "engine/scene/node.h"
#include "game/ui/guidance/dialogue.h"

namespace qs {

class DialogueTarget;
class Image;
class Text;

/// Shows one part of a dialogue: the speaker, the line as it is typed, and a picture of what it is about.
class DialogueObject : public Component {
public:
    Ref<Image> speakerImage;
    Ref<Image> speakerImageBackground;
    Ref<Text> speakerNameText;
    Ref<Text> dialogueText;
    Ref<Text> tapToContinueText;
    Ref<Image> indicatedObjetImage;
    Ref<Text> indicatedObjectText;
    /// Points at what the part explains, when that is on the screen and shows the picture; the picture then stays
    /// hidden.
    Ref<Image> indicatedObjectArrow;
    /// Under the caption while it points.
    Ref<Image> indicatedObjectBacking;

    void LaunchDialogue(const DialogueParams& part);
    /// Follows the thing pointed at for a moment, as balances may still be moving into their places.
    void LateUpdate() override;

private:
    void ShowSpeaker(const DialogueParams& part);
    void ShowIndicatedObject(const DialogueParams& part);
    void PulseTapHint();

    Ref<DialogueTarget> target_;
    double followUntil_ = 0;
};

DialogueObject& BuildDialogueObject(Node& overlay);
/// Points the arrow and the caption at `target`, or without one puts the picture and its caption above the box.
void PlaceIndicatedObject(DialogueObject& view, const DialogueTarget* target);

}  // namespace qs
