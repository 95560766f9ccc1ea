#pragma once

#include "engine/scene/node.h"
#include "game/ui/guidance/dialogue.h"

namespace qs {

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

    void LaunchDialogue(const DialogueParams& part);

private:
    void ShowSpeaker(const DialogueParams& part);
    void ShowIndicatedObject(const DialogueParams& part);
    void PulseTapHint();
};

DialogueObject& BuildDialogueObject(Node& overlay);

}  // namespace qs
