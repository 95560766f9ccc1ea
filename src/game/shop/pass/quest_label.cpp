/*
 * Draws one quest of the pass and lets the player claim, follow, leave or swap it. A label stores
 * just its slot: Init sets it, and Refresh looks the quest up in BattlePassPanel and redraws the
 * whole view from the pass's record. A click is judged by State, read afresh at that moment, not
 * by what was last drawn. Claims and swaps go to BattlePassPanel, following and leaving to
 * TrackedQuestsPanel. BuildQuestLabel makes the view and binds the clicks, and Init must follow
 * before the label means anything.
 */
#include "game/shop/pass/quest_label.h"

#include "engine/tween/tween.h"
#include "game/ads/ad_manager.h"
#include "game/ads/rewarded_ad_button_behaviour.h"
#include "game/heroes/collection/hero_data.h"
#include "game/heroes/collection/hero_queries.h"
#include "game/shop/pass/battle_pass_panel.h"
#include "game/shop/pass/tracked_quests_panel.h"
#include "game/ui/kit/kit.h"

namespace qs {

QuestLabel::QuestLabel(const QuestLabelView& view, bool isOnTrackedQuestsPanel)
    : view_(view), isOnTrackedQuestsPanel_(isOnTrackedQuestsPanel) {}

void QuestLabel::Init(QuestSlot slot) {
    slot_ = slot;
    Refresh();
}

// A slot with no quest behind it reads as Claimed, the one state in which HandleButtonAction does
// nothing.
QuestState QuestLabel::State() const {
    const BattlePassPanel& pass = *BattlePassPanel::Instance();
    const QuestData* quest = pass.QuestAt(slot_);
    return quest ? StateOf(pass.GetBattlePassSaveData(), slot_, *quest) : QuestState::Claimed;
}

void QuestLabel::Refresh() {
    const BattlePassPanel& pass = *BattlePassPanel::Instance();
    const QuestData* quest = pass.QuestAt(slot_);
    // Runs in both directions: a reused label that was hidden for want of a quest shows again once
    // its slot has one.
    node().SetActive(quest != nullptr);
    if (!quest) return;
    const BattlePassSaveData& save = pass.GetBattlePassSaveData();
    const bool isDaily = slot_.frequency == QuestFrequency::Daily;
    const int target = quest->neededProgressAmount;
    const QuestState state = StateOf(save, slot_, *quest);
    // A premium quest counts without the track, but neither its claim nor its swap is offered until it is taken.
    const bool isLocked = IsPremiumQuest(save, slot_, *quest) && !save.isBattlePassPurchased;
    const auto tracked = TrackedQuestsPanel::Instance();
    // The tracked list holds seasonal positions alone. Without the daily check, daily quest 2
    // would read as followed whenever seasonal quest 2 is.
    const bool isTracked = tracked && tracked->IsQuestTracked(slot_.position) && !isDaily;

    view_.backgroundImage->color = isDaily ? Theme::Navy : Theme::Indigo;
    view_.questIconImage->sprite = quest->questIcon;
    const HeroData* hero = quest->isHeroRelatedQuest ? GetRosterHero(quest->heroData) : nullptr;
    view_.descText->SetText(QuestDescription(*quest, hero ? hero->Name : ""));
    // Capped for the bar: progress of 12 towards 10 shows as 10 of 10.
    view_.progressSlider->SetCount(std::min(QuestProgress(save, slot_), target), target);
    view_.rewardText->SetText(fmt::format("+{} XP", quest->rewardAmount));

    view_.premiumQuestLockedSection->SetActive(isLocked);
    view_.completedOutlineObject->SetActive(state == QuestState::Completed && !isLocked);
    view_.claimedShadowImage->SetActive(state == QuestState::Claimed);
    view_.tickImage->node().SetActive(state == QuestState::Claimed);

    kit::TileButton& action = *view_.actionButton;
    const bool canTrack = state == QuestState::OnGoing && !isDaily;
    // One button serves two purposes, claiming and following. A daily quest under way has neither,
    // so it shows no button; a claimed quest and a locked one show none either.
    action.node().SetActive(!isLocked && (state == QuestState::Completed || canTrack));
    if (state == QuestState::Completed) {
        action.SetText("CLAIM");
        action.SetColor(Theme::Gold);
    } else {
        action.SetText(isTracked ? "UNTRACK" : "TRACK");
        action.SetColor(isTracked ? Theme::Orange : Theme::Blue);
    }
    view_.trackedIconImage->node().SetActive(isTracked);
    view_.rerollRVButton->node().SetActive(!isLocked && isDaily && state == QuestState::OnGoing &&
                                           !isOnTrackedQuestsPanel_ && pass.CanRerollDailyQuest());
}

void QuestLabel::HandleButtonAction() {
    BattlePassPanel& pass = *BattlePassPanel::Instance();
    switch (State()) {
        case QuestState::Completed:
            // The tick's animation and the flying experience images play only when the claim was
            // accepted.
            if (pass.ClaimQuestReward(slot_)) {
                view_.tickImage->node().SetScale(2);
                Tween::Scale(view_.tickImage->node(), 1, 0.2f).SetEase(Ease::InBack);
                pass.LaunchXPImages(node());
            }
            return;
        case QuestState::OnGoing: {
            const auto tracked = TrackedQuestsPanel::Instance();
            // Positions of daily quests must not reach the tracker, which would take them for
            // seasonal ones.
            if (!tracked || slot_.frequency != QuestFrequency::Seosonal) return;
            if (tracked->IsQuestTracked(slot_.position)) {
                tracked->RemoveTrackedQuest(slot_.position);
            } else {
                tracked->AddTrackedQuest(slot_.position);
            }
            // The same quest's label on the other panel follows.
            pass.RefreshQuestLabels();
            // Comes after the redraw, which has already settled whether the icon shows; this sets
            // just its scale.
            view_.trackedIconImage->node().SetScale(0);
            Tween::Scale(view_.trackedIconImage->node(), 1, 0.3f).SetEase(Ease::OutBack);
            return;
        }
        case QuestState::Claimed: return;
    }
}

void QuestLabel::WatchRewardedForReroll() {
    AdManager::Instance()->ShowRewarded({this, &QuestLabel::RerollQuest}, {}, RewardedAdType::QuestReroll);
}

void QuestLabel::RerollQuest() {
    // The position is one in today's list, so it means nothing for a seasonal slot.
    if (slot_.frequency == QuestFrequency::Daily) BattlePassPanel::Instance()->RerollDailyQuest(slot_.position);
}

// Clicks are bound here and not in Init, so a pooled label that is given a new slot does not
// gather handlers.
QuestLabel& BuildQuestLabel(Node& list, bool isOnTrackedQuestsPanel) {
    const QuestLabelView view = BuildQuestLabelView(list);
    auto& label = view.node->Add<QuestLabel>(view, isOnTrackedQuestsPanel);
    view.actionButton->onClickBound.Add(label, &QuestLabel::HandleButtonAction);
    // The button's own daily limit is off; Refresh shows it only while CanRerollDailyQuest allows
    // a swap.
    MakeRewardedAdButton(*view.rerollRVButton, RewardedAdType::QuestReroll).hasDailyLimit = false;
    view.rerollRVButton->onClickBound.Add(label, &QuestLabel::WatchRewardedForReroll);
    return label;
}

}  // namespace qs
