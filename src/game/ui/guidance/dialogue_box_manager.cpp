/*
 * Turns a text and a type into a toast on the screen. LaunchDialogue drops what comes in a race,
 * empty or too soon, then starts over the box that shows the same text or takes one from the pool.
 * dialogueBoxes lists the boxes handed out; an entry may be null or switched off, so it is tested
 * before use. Boxes leave through SafeDespawn, or together through CloseAll.
 */
#include "game/ui/guidance/dialogue_box_manager.h"

#include <algorithm>

#include "engine/base/time.h"
#include "game/core/game_mode.h"
#include "game/ui/guidance/dialogue_box.h"
#include "game/ui/kit/theme.h"

namespace qs {
namespace {

constexpr float StartY = 300;

const char* PrefixOf(DialogueBoxType type) {
    switch (type) {
        case DialogueBoxType::Warning: return "[!] ";
        case DialogueBoxType::Error: return "[X] ";
        default: return "";
    }
}

/// Back to the pool, which hands out what is switched off.
void Return(DialogueBox& box) {
    // A box that is already switched off has been returned, so a second call does nothing.
    if (!box.node().IsActiveSelf()) return;
    box.OnDespawn();
    box.node().SetActive(false);
}

}  // namespace

DialogueBoxManager::DialogueBoxManager() : lastLaunchTime(Time::UnscaledNow()) {}

void DialogueBoxManager::LaunchDialogue(const std::string& dialogue, DialogueBoxType type) {
    if (InRaceMode() || dialogue.empty()) return;
    const double now = Time::UnscaledNow();
    // The time moves on even for a call that is dropped: of calls at 1.0, 1.2 and 1.4 s only the
    // first shows, as each later one comes 0.2 s after its forerunner.
    if (now - std::exchange(lastLaunchTime, now) < minInterval) return;

    const std::string text = useTypePrefix ? PrefixOf(type) + dialogue : dialogue;
    // The comparison includes the prefix. With prefixes off, a warning in the words of an ordinary
    // toast takes over its box and colour.
    const Ref<DialogueBox> shown = ShownWith(text);
    DialogueBox& box = shown ? *shown : NewBox();
    box.node().SetAsLastSibling();
    box.node().SetAnchoredPosition({0, StartY});
    box.SetBox(text, ResolveColor(type));
}

Ref<DialogueBox> DialogueBoxManager::ShownWith(const std::string& text) const {
    const auto shown = std::ranges::find_if(dialogueBoxes, [&](const Ref<DialogueBox>& box) {
        return box && box->node().IsActiveSelf() && box->Shows(text);
    });
    return shown == dialogueBoxes.end() ? Ref<DialogueBox>() : *shown;
}

DialogueBox& DialogueBoxManager::NewBox() {
    if (!pool_.Parent) pool_ = BasicPool<DialogueBox>(BuildDialogueBox, node(), 0);
    DialogueBox& box = pool_.GetInstance();
    dialogueBoxes.push_back(box);
    return box;
}

void DialogueBoxManager::LaunchDialogueBuilt(const std::string& prefix, const std::string& text,
                                             const std::string& suffix, DialogueBoxType type) {
    // An empty middle text drops the whole toast, even when the prefix or suffix has words.
    if (!text.empty()) LaunchDialogue(prefix + text + suffix, type);
}

Color DialogueBoxManager::ResolveColor(DialogueBoxType type) {
    switch (type) {
        case DialogueBoxType::Warning: return Theme::Gold;
        // Lighter than the theme's red, which is too dark to read on the toast's ink.
        case DialogueBoxType::Error: return Color::Hex(0xff6b7a);
        default: return Color::White;
    }
}

void DialogueBoxManager::SafeDespawn(DialogueBox& box) {
    std::erase(dialogueBoxes, RefTo(box));
    Return(box);
}

void DialogueBoxManager::CloseAll() {
    // The list is emptied before the walk, so nothing that happens during a return can change what
    // the loop runs over.
    for (const auto& box : std::exchange(dialogueBoxes, {})) {
        if (box) Return(*box);
    }
}

}  // namespace qs
