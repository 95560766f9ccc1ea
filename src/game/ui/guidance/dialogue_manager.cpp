/*
 * Runs one dialogue at a time, from its first part until a tap finds no part left. StartDialogue
 * resets the place, brings in the overlay and shows the first part through ProceedCurrentDialogue,
 * the same method that later taps call. isDialogueActive is the state all of them go by: it blocks
 * a second start, lets taps through and ends the wait of Play.
 */
#include "game/ui/guidance/dialogue_manager.h"

#include "engine/base/assets.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "game/core/asset_kinds.h"
#include "game/core/game_mode.h"
#include "game/core/util/extentions.h"
#include "game/ui/audio/haptics.h"
#include "game/ui/guidance/dialogue_object.h"

namespace qs {

const AssetKind AssetKinds[] = {AssetKind::Record<DialogueTable>(DialogueTable::Asset)};

namespace {

constexpr float FadeSeconds = 0.2f;
constexpr float PopSeconds = 0.35f;

}  // namespace

void DialogueManager::StartDialogue(int dialogueIndex) {
    if (InRaceMode() || isDialogueActive) return;
    currentDialogueIndex = dialogueIndex;
    currentDialoguePartIndex = 0;
    // Must be set before ProceedCurrentDialogue below, which returns at once while no dialogue is
    // active.
    isDialogueActive = true;
    if (auto* group = node().Require<CanvasGroup>()) Extentions::FadeCanvasIn(*group, FadeSeconds);

    if (!dialogueObject) dialogueObject = Instantiate(BuildDialogueObject, node());
    Node& view = dialogueObject->node();
    // The box may still be shrinking from the last dialogue, as isDialogueActive falls before that
    // tween is over.
    Tween::KillAll(view);
    view.SetScale(0);
    view.SetActive(true);
    Tween::Scale(view, 1, PopSeconds).SetEase(Ease::OutBack);
    ProceedCurrentDialogue();
}

Wait DialogueManager::Play(int dialogueIndex) {
    StartDialogue(dialogueIndex);
    // If the start was refused in a race, this ends at once; if another dialogue was running, it
    // waits for that one. It also ends when the manager is gone.
    return Until([self = RefTo(this)] { return !self || !self->isDialogueActive; });
}

const Dialogue& DialogueManager::CurrentDialogue() const {
    const auto& table = LoadAsset<DialogueTable>(DialogueTable::Asset);
    return HasIndex(table.dialogues, currentDialogueIndex) ? table.dialogues[currentDialogueIndex]
                                                           : table.errorDialogue;
}

void DialogueManager::ProceedCurrentDialogue() {
    if (!isDialogueActive) return;
    Haptics::Light();
    const Dialogue& dialogue = CurrentDialogue();
    // The index is that of the next part. With two parts, the start shows 0, the first tap shows
    // 1, and the second tap finds index 2 missing and ends the dialogue.
    if (!HasIndex(dialogue.dialogueParams, currentDialoguePartIndex)) return EndDialogue();
    dialogueObject->LaunchDialogue(dialogue.dialogueParams[currentDialoguePartIndex++]);
}

void DialogueManager::EndDialogue() {
    if (!std::exchange(isDialogueActive, false)) return;
    if (auto* group = node().Require<CanvasGroup>()) Extentions::FadeCanvasOut(*group, FadeSeconds);
    Tween::Scale(dialogueObject, 0, PopSeconds).SetEase(Ease::InBack).OnComplete(this, [this] {
        dialogueObject->node().SetActive(false);
    });
}

}  // namespace qs
