#pragma once

#include "engine/async/wait.h"
#include "game/core/mono_singleton.h"

namespace qs {

class DialogueObject;
struct Dialogue;

/// Plays the dialogues of the tutorials: one part for each tap, anywhere on the screen.
class DialogueManager : public MonoSingleton<DialogueManager> {
public:
    bool isDialogueActive = false;

    /// Does nothing in a race, or while one runs.
    void StartDialogue(int dialogueIndex);
    /// Starts a dialogue, for a tutorial to await its end.
    Wait Play(int dialogueIndex);
    void ProceedCurrentDialogue();
    void EndDialogue();

private:
    Ref<DialogueObject> dialogueObject;
    /// The dialogue shown: its place in the table, or the table's error dialogue for a place it does not have.
    const Dialogue& CurrentDialogue() const;

    int currentDialogueIndex = -1;
    int currentDialoguePartIndex = 0;
};

}  // namespace qs
