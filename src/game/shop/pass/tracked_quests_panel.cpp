/*
 * Keeps the short list of seasonal quests that the player follows, stores it, and shows it in a
 * popup opened by a button with a count. Edits to the list end in Changed, which raises the event
 * that redraws button and popup, and then saves. Bind should come before Init, whose first redraw
 * needs the button, and the pass's record must be there by then, as loading checks the stored list
 * against it.
 */
#include "game/shop/pass/tracked_quests_panel.h"

#include "engine/storage/record.h"
#include "engine/tween/tween.h"
#include "game/core/events/events.h"
#include "game/core/events/quest_events.h"
#include "game/persistence/saved_keys.h"
#include "game/shop/pass/battle_pass_panel.h"
#include "game/shop/pass/quest_label.h"
#include "game/ui/guidance/dialogue_box_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {

void TrackedQuestsPanel::Bind(Ref<kit::TileButton> openButton, Ref<Text> countText) {
    panelOpenButton = openButton;
    trackedQuestsCountText = countText;
    panelOpenButton->onClickBound.Add(this, &TrackedQuestsPanel::OpenPanel);
    // Hidden until Init has loaded the list and knows whether there is anything to count.
    panelOpenButton->node().SetActive(false);
}

void TrackedQuestsPanel::Init() {
    isInitialized_ = true;
    LoadTrackedQuests();
    TheEvents<QuestEvents>().OnQuestTrackedQuestsChanged.Add(this, &TrackedQuestsPanel::HandleTrackedQuestsCountButton);
    // Called by hand, since loading raises no event.
    HandleTrackedQuestsCountButton();
}

void TrackedQuestsPanel::LoadTrackedQuests() {
    const auto stored = TryLoadRecord<TrackedPuestsSaveData>(trackedQuestsSaveKey);
    if (!stored) return trackedQuests.clear();
    const BattlePassPanel& pass = *BattlePassPanel::Instance();
    trackedQuests = SettleTrackedQuests(stored->trackedSeasonalQuestIndices, pass.GetBattlePassSaveData(),
                                        BattlePassPanel::Content());
    // Written back only if something was dropped: a stored 4, 4, 7 with quest 7 already at its
    // target becomes 4.
    if (trackedQuests != stored->trackedSeasonalQuestIndices) SaveTrackedQuests();
}

void TrackedQuestsPanel::SaveTrackedQuests() const {
    SaveRecord(trackedQuestsSaveKey, TrackedPuestsSaveData{trackedQuests});
}

// Refuses before Init, as loading would replace the list. A quest already followed is turned away
// before the limit is checked, so it brings up no toast.
bool TrackedQuestsPanel::AddTrackedQuest(int seasonalIndex) {
    if (!isInitialized_ || IsQuestTracked(seasonalIndex)) return false;
    if (Count(trackedQuests) >= MaxTrackedQuests) {
        // The number is written out in the text and must change together with MaxTrackedQuests.
        Toast("You can only track up to 3 quests at a time.");
        return false;
    }
    trackedQuests.push_back(seasonalIndex);
    Changed();
    return true;
}

void TrackedQuestsPanel::RemoveTrackedQuest(int seasonalIndex) {
    // Removing a quest that is not followed raises no event and saves nothing.
    if (std::erase(trackedQuests, seasonalIndex) > 0) Changed();
}

bool TrackedQuestsPanel::IsQuestTracked(int seasonalIndex) const {
    return std::ranges::count(trackedQuests, seasonalIndex) > 0;
}

void TrackedQuestsPanel::ClearTrackedQuests() {
    trackedQuests.clear();
    Changed();
}

// Deletes the stored record alone. The list in memory stays, and the next change writes it again.
void TrackedQuestsPanel::ClearSavedTrackedQuests() { Prefs::DeleteKey(trackedQuestsSaveKey); }

// Expects the list to be edited already, since listeners read it during the event.
void TrackedQuestsPanel::Changed() {
    TheEvents<QuestEvents>().OnQuestTrackedQuestsChanged.Invoke();
    SaveTrackedQuests();
}

void TrackedQuestsPanel::HandleTrackedQuestsCountButton() {
    if (!panelOpenButton) return;
    trackedQuestsCountText->SetText(std::to_string(Count(trackedQuests)));
    const bool any = !trackedQuests.empty();
    Node& button = panelOpenButton->node();
    button.SetActive(any);
    if (any) Tween::PunchScale(button, 0.15f, 0.2f);
    if (IsPanelOpen()) RefreshTrackedQuests();
}

void TrackedQuestsPanel::OpenPanel() {
    // Built at the first opening and kept. The pool is made with it because its labels live in the
    // popup's list.
    if (!view_) {
        view_ = Instantiate(BuildTrackedQuestsView, *UIManager::Instance()->popupPanel);
        view_->popup.close->onClickBound.Add(this, &TrackedQuestsPanel::ClosePanel);
        questLabelPool = BasicPool<QuestLabel>([](Node& list) -> QuestLabel& { return BuildQuestLabel(list, true); },
                                               *view_->list, 0);
    }
    view_->popup.Show();
    RefreshTrackedQuests();
}

void TrackedQuestsPanel::ClosePanel() {
    if (view_) view_->popup.Hide();
}

void TrackedQuestsPanel::RefreshTrackedQuests() {
    if (!view_) return;
    // Labels are all returned and handed out again in list order, so a removed quest leaves no
    // stale label behind.
    questLabelPool.CloseAll();
    for (int k = 0; k < Count(trackedQuests); ++k) {
        QuestLabel& label = questLabelPool.GetInstance();
        label.node().name = fmt::format("TrackedQuest{}", k);
        label.Init({QuestFrequency::Seosonal, trackedQuests[k]});
    }
}

namespace {

const SavedKey SavedKeys[] = {
    SavedKey::Carried({"TrackedSeasonalQuests", TrackedQuestsPanel::trackedQuestsSaveKey, ""}),
};

}  // namespace

}  // namespace qs
