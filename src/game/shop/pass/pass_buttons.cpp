/*
 * Runs the pass and quests buttons of the pre-run screen and the counts on their marks.
 * BuildPassButtons makes the buttons and attaches a component to each of these two; at Start a
 * component either hides its button or shows the count and hooks events that change it. The counts
 * are asked of BattlePassPanel afresh each time, so the buttons hold no totals of their own, and a
 * tap opens that panel on the matching tab.
 */
#include "game/shop/pass/pass_buttons.h"

#include "engine/tween/tween.h"
#include "game/core/events/currency_events.h"
#include "game/core/events/events.h"
#include "game/core/events/quest_events.h"
#include "game/core/flow/level_manager.h"
#include "game/core/game_config.h"
#include "game/core/game_mode.h"
#include "game/run/levels/run_progress.h"
#include "game/shop/pass/battle_pass_panel.h"
#include "game/shop/pass/tracked_quests_panel.h"
#include "game/ui/kit/kit.h"
#include "game/ui/screens/ui_manager.h"
#include "game/ui/widgets/exclamation_mark.h"

namespace qs {
namespace {

void Total(ExclamationMark& mark, int count) { mark.ToggleExlamation(count > 0, count); }

}  // namespace

// With an unlock era of 2, era 1 gives false and era 3 true whatever was played; in era 2 itself
// one played level is required. No unlock entry at all means hidden.
bool ArePassButtonsShown() {
    if (InRaceMode()) return false;
    const FeaureUnlockData* unlock = Config().FindFeatureUnlock(FeatureType::Heroes);
    if (!unlock) return false;
    const int era = CurrentEraIndex();
    if (era != unlock->unlockedEraIndex) return era > unlock->unlockedEraIndex;
    return LevelManager::Instance()->GetWorldPlayedLevelCount() >= 1;
}

void BattlePassPanelOpenButton::Start() {
    // Decided once, here: a button hidden at Start hooks no events.
    if (!ArePassButtonsShown()) return node().SetActive(false);
    HandleExclamation();
    for (Event<>* event :
         {&TheEvents<QuestEvents>().OnBattlePassXPAdded, &TheEvents<QuestEvents>().OnBattlePassRewardClaimed,
          &TheEvents<QuestEvents>().OnQuestRewardClaimed, &TheEvents<CurrencyEvents>().OnBattlePassPurchased})
        event->Add(this, &BattlePassPanelOpenButton::HandleExclamation);
    TheEvents<QuestEvents>().OnQuestCompleted.Add(this, [this](const QuestData&, int) { HandleExclamation(); });
    ShowQuestCompletedLabelIfThereAreCompletedQuests();
}

void BattlePassPanelOpenButton::HandleExclamation() {
    const BattlePassPanel& pass = *BattlePassPanel::Instance();
    Total(*view_.passExclamationMark, pass.GetClaimableRewardCount() + pass.GetClaimableQuestCount());
}

void BattlePassPanelOpenButton::ShowQuestCompletedLabelIfThereAreCompletedQuests() {
    if (BattlePassPanel::Instance()->GetClaimableQuestCount() <= 0) return;
    Node& label = *view_.questCompletedLabel;
    // Half a second's wait, 0.6 to grow, 0.4 in which punch and shake run together, 0.2 still and
    // 0.6 to shrink: 2.3 seconds in all, ending at scale 0.
    Sequence(label)
        .AppendInterval(0.5f)
        .Append(Tween::Scale(label, 1, 0.6f).SetEase(Ease::OutBack))
        .Append(Tween::PunchScale(label, 0.3f, 0.4f).SetEase(Ease::InOutQuad))
        .Join(Tween::ShakeRotation(label, {0, 0, 15}, 0.4f, 15))
        .AppendInterval(0.2f)
        .Append(Tween::Scale(label, 0, 0.6f).SetEase(Ease::InBack));
}

void BattlePassPanelOpenButton::HandleOnButtonClick() {
    BattlePassPanel::Instance()->OpenPanel(BattlePassPanel::RewardsTab);
}

void QuestsPanelButton::Start() {
    if (!ArePassButtonsShown()) return node().SetActive(false);
    HandleExclamation();
    // No hook for experience or claimed track rewards, as the pass button has, because this count
    // covers quests alone.
    for (Event<>* event :
         {&TheEvents<QuestEvents>().OnQuestRewardClaimed, &TheEvents<CurrencyEvents>().OnBattlePassPurchased})
        event->Add(this, &QuestsPanelButton::HandleExclamation);
    TheEvents<QuestEvents>().OnQuestCompleted.Add(this, [this](const QuestData&, int) { HandleExclamation(); });
}

void QuestsPanelButton::HandleExclamation() {
    Total(*view_.questsExclamationMark, BattlePassPanel::Instance()->GetClaimableQuestCount());
}

void QuestsPanelButton::HandleOnButtonClick() { BattlePassPanel::Instance()->OpenPanel(BattlePassPanel::QuestsTab); }

void BuildPassButtons(Node& layer) {
    // Both components keep their own copy of the view, so this local one may go out of scope.
    const PassButtonsView view = BuildPassButtonsView(layer);
    auto& pass = view.passButton->node().Add<BattlePassPanelOpenButton>(view);
    view.passButton->onClickBound.Add(pass, &BattlePassPanelOpenButton::HandleOnButtonClick);
    auto& quests = view.questsButton->node().Add<QuestsPanelButton>(view);
    view.questsButton->onClickBound.Add(quests, &QuestsPanelButton::HandleOnButtonClick);
    TrackedQuestsPanel::Instance()->Bind(view.trackedButton, view.trackedQuestsCountText);
    UIManager::Instance()->hideRaceUIs.push_back(view.passButton->node().Parent());
}

}  // namespace qs
