#include "game/shop/pass/quest_notifications.h"

#include "engine/base/log.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"
#include "game/core/events/events.h"
#include "game/core/events/level_events.h"
#include "game/core/events/quest_events.h"
#include "game/heroes/collection/hero_data.h"
#include "game/heroes/collection/hero_queries.h"
#include "game/run/finish/ui_level_finish_panel.h"
#include "game/shop/pass/battle_pass_panel.h"
#include "game/shop/pass/tracked_quests_panel.h"
#include "game/ui/kit/kit.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {
namespace {

constexpr float HiddenX = -230, TrackerPitch = 46;
/// Between the banner and the finish panel's heading, when the banner must rise above it.
constexpr float HeadingGap = 8;
/// The middle of the first tracker, from the top left of their column.
constexpr Vec2 FirstTracker{130, -20};

std::string DescriptionOf(const QuestData& quest) {
    const HeroData* hero = quest.isHeroRelatedQuest ? GetRosterHero(quest.heroData) : nullptr;
    return QuestDescription(quest, hero ? hero->Name : "");
}

void SetX(Node& node, float x) { node.SetAnchoredPosition({x, node.AnchoredPosition().y}); }

}  // namespace

void QuestTracker::Init(int seasonalIndex) {
    tracketQuestIndex = seasonalIndex;
    isQuestFinished = false;
    const QuestData* quest = BattlePassPanel::Instance()->QuestAt({QuestFrequency::Seosonal, seasonalIndex});
    if (!quest) return node().SetActive(false);
    view_.questIcon->sprite = quest->questIcon;
    view_.trackedSprite->sprite = "star";
    view_.progressText->color = Color::White;
    UpdateProgress();
    ListenForQuestEvent();
}

void QuestTracker::ListenForQuestEvent() {
    BattlePassPanel& pass = *BattlePassPanel::Instance();
    const QuestData* quest = pass.QuestAt({QuestFrequency::Seosonal, tracketQuestIndex});
    if (!quest) return;
    if (Event<>* event = pass.GetEventForQuestType(quest->questType)) {
        event->Add(this, &QuestTracker::UpdateProgress);
    } else if (Event<int>* counted = pass.GetIntEventForQuestType(quest->questType)) {
        counted->Add(this, [this](int) { UpdateProgress(); });
    } else {
        Log::Warning("No matching event found for quest type: {}", EnumName(quest->questType));
    }
}

void QuestTracker::UpdateProgress() {
    const BattlePassPanel& pass = *BattlePassPanel::Instance();
    const QuestSlot slot{QuestFrequency::Seosonal, tracketQuestIndex};
    const QuestData* quest = pass.QuestAt(slot);
    if (!quest || isQuestFinished) return;
    const int progress = QuestProgress(pass.GetBattlePassSaveData(), slot);
    const int target = quest->neededProgressAmount;
    view_.progressSlider->SetCount(std::min(progress, target), target);
    if (progress < target) return;
    isQuestFinished = true;
    view_.progressText->color = Color(0, 1, 0, 1);
    view_.trackedSprite->sprite = "check";
    Tween::AnchoredMoveX(node(), 500, 0.5f).SetEase(Ease::OutBack).OnComplete(this, [this] {
        if (const auto manager = QuestNotificationManager::Instance()) manager->ForgetTracker(*this);
        node().Destroy();
    });
}

void QuestNotificationManager::Init() {
    view_ = Instantiate(BuildQuestNotificationView, *UIManager::Instance()->overlayPanel);
    SetX(*view_->notificationLabelRect, HiddenX);
    restY_ = view_->notificationLabelRect->AnchoredPosition().y;
    trackerParentTransform = kit::Named(
        "QuestTrackers", kit::Area(UIManager::Instance()->gamePanel, "QuestTrackers", At::TopRight(270, 150, 14, 176)));
    trackerPool = BasicPool<QuestTracker>(
        [](Node& parent) -> QuestTracker& {
            const QuestTrackerView view = BuildQuestTrackerView(parent);
            return view.node->Add<QuestTracker>(view);
        },
        *trackerParentTransform, 0);

    TheEvents<QuestEvents>().OnQuestCompleted.Add(this, &QuestNotificationManager::LaunchQuestNotification);
    TheEvents<LevelEvents>().OnLevelStarted.Add(this, [this](int) { AddQuestTrackers(); });
    TheEvents<LevelEvents>().OnSuccessPanelOpened.Add(this, &QuestNotificationManager::KeepClearOfFinishHeading);
}

void QuestNotificationManager::KeepClearOfFinishHeading() {
    const auto finish = UILevelFinishPanel::Instance();
    if (!view_ || !finish) return;
    // The level's quests complete as it ends, just before the panel opens: one still showing rises with the rest.
    Node& label = *view_->notificationLabelRect;
    const float headingTop = Screen::RectOf(finish->view.headerBackground->node()).max.y;
    const float overlap = headingTop + HeadingGap - Screen::RectOf(label).min.y;
    if (overlap <= 0) return;
    // At once: the panel fades in over it, and a banner that slid up would lie on the heading while it does.
    restY_ = label.AnchoredPosition().y + overlap;
    label.SetAnchoredPosition({label.AnchoredPosition().x, restY_});
}

void QuestNotificationManager::AddQuestTrackers() {
    const auto tracked = TrackedQuestsPanel::Instance();
    if (!tracked) return;
    int k = 0;
    for (const int index : tracked->GetTrackedQuests()) {
        QuestTracker& tracker = trackerPool.GetInstance();
        tracker.node().SetScale(1);
        tracker.node().SetAnchoredPosition(FirstTracker - Vec2(0, TrackerPitch * static_cast<float>(k++)));
        tracker.Init(index);
    }
}

void QuestNotificationManager::ResetNotificationElements(const QuestData& questData) {
    QuestNotificationView& view = *view_;
    view.questBackgroundImage->color = questData.questFrequency == QuestFrequency::Daily ? Theme::Navy : Theme::Indigo;
    view.questDescriptionText->SetText(DescriptionOf(questData));
    Tween::KillAll(view.notificationLabelRect);
    Tween::KillAll(Ref<Object>(*view.questProgressBar));
    Tween::KillAll(Ref<Object>(*view.completedText));
    Tween::KillAll(Ref<Object>(view.completedText->node()));
    view.tickImage->node().SetActive(false);
    view.notificationLabelRect->SetAnchoredPosition({HiddenX, restY_});
    view.notificationLabelRect->SetScale(1);
    view.completedText->node().SetScale(2);
    view.completedText->color = view.completedText->color.WithAlpha(0);
    view.questProgressBar->SetCount(0, questData.neededProgressAmount);
    view.questProgressBar->fill->color = Theme::Blue;
    view.questIconImage->sprite = questData.questIcon;
}

void QuestNotificationManager::LaunchQuestNotification(const QuestData& questData) {
    if (!view_) return;
    ResetNotificationElements(questData);
    QuestNotificationView& view = *view_;
    Node& label = *view.notificationLabelRect;
    const int target = questData.neededProgressAmount;
    Tween::AnchoredMoveX(label, slideDistanceX, slideDuration).SetEase(Ease::OutBack);
    Tween::Value(*view.questProgressBar, 0, 1, slideDuration * 1.6f,
                 [bar = view.questProgressBar, target](float value) {
                     bar->SetCount(
                         std::min(target, static_cast<int>(std::nearbyint(value * static_cast<float>(target)))),
                         target);
                 })
        .SetEase(Ease::InQuart)
        .OnComplete(this, [this] {
            view_->questProgressBar->fill->color = Theme::Green;
            view_->tickImage->node().SetActive(true);
            Tween::PunchScale(*view_->notificationLabelRect, 0.2f, 0.3f);
        });
    Node& completed = view.completedText->node();
    Tween::Scale(completed, 1, 0.3f).SetDelay(slideDuration).SetEase(Ease::InBack);
    Tween::Fade(*view.completedText, 1, 0.3f).SetDelay(slideDuration);
    Tween::AnchoredMoveX(label, HiddenX, slideDuration).SetDelay(slideDuration * 1.6f + 0.9f).SetEase(Ease::InBack);
}

}  // namespace qs
