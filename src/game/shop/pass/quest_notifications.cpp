/*
 * Shows a sliding banner for each completed quest, one at a time, and puts small trackers for the
 * followed seasonal quests on the run's screen. A completed quest only joins a queue that outlasts
 * the scene; LateUpdate takes the front one when no banner shows, the level cover is gone and
 * ShiftAt finds room. While a banner is up, KeepRoom checks its place every frame and moves it or
 * sends it away. Trackers are added at level start and redraw from the pass's record when their
 * quest type's event fires. Init must run first, since it builds the view and makes the
 * subscriptions.
 */
#include "game/shop/pass/quest_notifications.h"

#include "engine/base/log.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"
#include "game/core/events/events.h"
#include "game/core/events/level_events.h"
#include "game/core/events/quest_events.h"
#include "game/core/flow/level_transition_panel.h"
#include "game/heroes/collection/hero_data.h"
#include "game/heroes/collection/hero_queries.h"
#include "game/shop/pass/battle_pass_panel.h"
#include "game/shop/pass/tracked_quests_panel.h"
#include "game/ui/kit/kit.h"
#include "game/ui/screens/banner_room.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {
namespace {

// The banner's x while out of sight, left of the screen's edge, and the drop from one tracker to
// the next.
constexpr float HiddenX = -230, TrackerPitch = 46;
/// Between the banner and what it leaves in view.
constexpr float KeptGap = 8;
/// A banner that leaves for want of room goes at once, quickest at first: it is off a panel's heading before the panel
/// has faded in.
constexpr Ease LeavingEase = Ease::OutCubic;
/// The middle of the first tracker, from the top left of their column.
constexpr Vec2 FirstTracker{130, -20};

std::string DescriptionOf(const QuestData& quest) {
    const HeroData* hero = quest.isHeroRelatedQuest ? GetRosterHero(quest.heroData) : nullptr;
    return QuestDescription(quest, hero ? hero->Name : "");
}

/// Where its bar begins: the quest's progress before the step that completed it.
int FromProgress(const QuestBanner& banner) { return std::clamp(banner.from, 0, banner.quest.neededProgressAmount); }

// Leaves y as the layout set it; the manager's Init reads its resting height from the node right
// after this.
void SetX(Node& node, float x) { node.SetAnchoredPosition({x, node.AnchoredPosition().y}); }

/// The banners that wait for room, in the order of their quests; they outlast the scene, as a level's quests complete
/// on the panel that ends it.
struct WaitingBanners {
    // Each entry holds its own copy of the quest, so it does not depend on objects of the scene
    // that queued it.
    std::deque<QuestBanner> queue;
};

}  // namespace

// Resets what an earlier use left behind, then fills the bar once before listening. A slot without
// a quest hides the tracker and subscribes to nothing.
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

// A quest type has either a plain event or one that carries a number. The number is ignored,
// because UpdateProgress reads the total from the record.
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
    // Set before the slide starts, so events that arrive during its half second return early and
    // start no second slide.
    isQuestFinished = true;
    view_.progressText->color = Color(0, 1, 0, 1);
    view_.trackedSprite->sprite = "check";
    Tween::AnchoredMoveX(node(), 500, 0.5f).SetEase(Ease::OutBack).OnComplete(this, [this] {
        // The pool must drop the tracker before its node is destroyed, or it could hand out a dead
        // one at the next level start.
        if (const auto manager = QuestNotificationManager::Instance()) manager->ForgetTracker(*this);
        node().Destroy();
    });
}

void QuestNotificationManager::Init() {
    view_ = Instantiate(BuildQuestNotificationView, *UIManager::Instance()->overlayPanel);
    SetX(*view_->notificationLabelRect, HiddenX);
    // The layout's height is kept in defaultRestY_, which never changes afterwards; restY_ follows
    // the shifts of the current banner.
    defaultRestY_ = restY_ = view_->notificationLabelRect->AnchoredPosition().y;
    trackerParentTransform = kit::Named(
        "QuestTrackers", kit::Area(UIManager::Instance()->gamePanel, "QuestTrackers", At::TopRight(270, 150, 14, 176)));
    trackerPool = BasicPool<QuestTracker>(
        [](Node& parent) -> QuestTracker& {
            const QuestTrackerView view = BuildQuestTrackerView(parent);
            return view.node->Add<QuestTracker>(view);
        },
        *trackerParentTransform, 0);

    TheEvents<QuestEvents>().OnQuestCompleted.Add(this, &QuestNotificationManager::QueueQuestNotification);
    TheEvents<LevelEvents>().OnLevelStarted.Add(this, [this](int) { AddQuestTrackers(); });
}

void QuestNotificationManager::QueueQuestNotification(const QuestData& questData, int from) {
    Slot<WaitingBanners>().queue.push_back({questData, from});
}

bool QuestNotificationManager::HasBanners() const { return shown_ || !Slot<WaitingBanners>().queue.empty(); }

// Judges the banner where it will rest, not where it is now, so the answer is the same during its
// slide. It works in screen points and converts the result back to the layer's units: a shift of
// 24 points at 2 points to a unit gives 12. None means no room, while 0 means that it can stay at
// `y`.
std::optional<float> QuestNotificationManager::ShiftAt(float y) const {
    const Node& label = *view_->notificationLabelRect;
    const Vec2 at = label.AnchoredPosition();
    // At its own size: the punch as its bar fills is no reason to move.
    const Rect now = Screen::RectOf(label);
    // Dividing by the scale undoes the punch: a banner drawn 360 wide at scale 1.2 gives a half
    // width of 150. The lower bound of 0.01 keeps a scale of 0 from dividing by zero.
    const Vec2 half = now.Size() / (2.f * glm::max(Vec2(label.Scale()), Vec2(0.01f)));
    // Screen points to one unit of its layer, which a screen of another size scales.
    const float points = 2 * half.y / std::max(label.Size().y, 1.f);
    const Vec2 middle = now.Center() + points * Vec2(slideDistanceX - at.x, y - at.y);
    const std::optional<float> shift = BannerShift({middle - half, middle + half}, RectsToKeepClear(),
                                                   LabelsToLeaveInView(label), Screen::Bounds(), KeptGap * points);
    if (!shift) return std::nullopt;
    return *shift / points;
}

void QuestNotificationManager::LateUpdate() {
    if (!view_) return;
    // One banner at a time: the next must wait until shown_ is emptied at the end of a slide out.
    if (shown_) return KeepRoom();
    std::deque<QuestBanner>& waiting = Slot<WaitingBanners>().queue;
    // Not behind the cover between levels, which a banner of the level before waits for.
    if (waiting.empty() || LevelTransitionPanel::SecondsUntilUncovered() > 0) return;
    // Measured from the layout's height, not from restY_, so the last banner's shift is not
    // carried over to this one.
    const std::optional<float> shift = ShiftAt(defaultRestY_);
    // The banner stays at the front of the queue and is tried again next frame.
    if (!shift) return;
    restY_ = defaultRestY_ + *shift;
    // Moved out before the pop, so that the launch refers to shown_ and not to a removed element.
    shown_ = std::move(waiting.front());
    waiting.pop_front();
    LaunchQuestNotification(*shown_);
}

void QuestNotificationManager::KeepRoom() {
    if (isLeaving_) return;
    Node& label = *view_->notificationLabelRect;
    const std::optional<float> shift = ShiftAt(restY_);
    // An empty optional does not equal 0, so the case without room passes on to the next line.
    if (shift == 0.f) return;
    if (!shift) return Leave();
    // At once: a panel that fades in over it would show its heading under a banner that slid there.
    restY_ += *shift;
    // Only y changes. The x belongs to the slide that may be running, which goes on undisturbed.
    label.SetAnchoredPosition({label.AnchoredPosition().x, restY_});
}

// The running tweens end first, or the slide in and the delayed slide out would pull the label
// against this one. shown_ stays filled until the label is out of sight, which holds back the next
// banner.
void QuestNotificationManager::Leave() {
    StopBanner();
    isLeaving_ = true;
    Tween::AnchoredMoveX(*view_->notificationLabelRect, HiddenX, slideDuration)
        .SetEase(LeavingEase)
        .OnComplete(this, [this] {
            isLeaving_ = false;
            shown_.reset();
        });
}

void QuestNotificationManager::AddQuestTrackers() {
    const auto tracked = TrackedQuestsPanel::Instance();
    if (!tracked) return;
    int k = 0;
    for (const int index : tracked->GetTrackedQuests()) {
        QuestTracker& tracker = trackerPool.GetInstance();
        tracker.node().SetScale(1);
        // Three followed quests sit at y -20, -66 and -112. The place is set before Init, which
        // may at once start the slide away of a quest already at its target.
        tracker.node().SetAnchoredPosition(FirstTracker - Vec2(0, TrackerPitch * static_cast<float>(k++)));
        tracker.Init(index);
    }
}

// Tweens are ended by their target, so every object that the launch animates needs a line here:
// the label, the bar, the text and the text's node.
void QuestNotificationManager::StopBanner() {
    const QuestNotificationView& view = *view_;
    Tween::KillAll(view.notificationLabelRect);
    Tween::KillAll(Ref<Object>(*view.questProgressBar));
    Tween::KillAll(Ref<Object>(*view.completedText));
    Tween::KillAll(Ref<Object>(view.completedText->node()));
}

void QuestNotificationManager::ResetNotificationElements(const QuestBanner& banner) {
    const QuestData& questData = banner.quest;
    QuestNotificationView& view = *view_;
    view.questBackgroundImage->color = questData.questFrequency == QuestFrequency::Daily ? Theme::Navy : Theme::Indigo;
    view.questDescriptionText->SetText(DescriptionOf(questData));
    // Must come before the values below, which a tween left from the last banner would overwrite.
    StopBanner();
    view.tickImage->node().SetActive(false);
    view.notificationLabelRect->SetAnchoredPosition({HiddenX, restY_});
    view.notificationLabelRect->SetScale(1);
    view.completedText->node().SetScale(0);
    view.completedText->color = view.completedText->color.WithAlpha(0);
    view.questProgressBar->SetCount(FromProgress(banner), questData.neededProgressAmount);
    // Undoes the green that the last banner's full bar was given.
    view.questProgressBar->fill->color = Theme::Blue;
    view.questIconImage->sprite = questData.questIcon;
}

// Starts the whole show at once, ordered by delays. With slideDuration 0.5, the label slides in
// until 0.5 s, the bar fills until 0.8 s, the text grows from 0.5 to 0.8 s, the punch lasts until
// 1.1 s, and the slide out runs from 1.7 to 2.2 s. A change of one duration shifts the others'
// margins.
void QuestNotificationManager::LaunchQuestNotification(const QuestBanner& banner) {
    ResetNotificationElements(banner);
    QuestNotificationView& view = *view_;
    Node& label = *view.notificationLabelRect;
    const int target = banner.quest.neededProgressAmount;
    const float from = static_cast<float>(FromProgress(banner)) / static_cast<float>(target);
    Tween::AnchoredMoveX(label, slideDistanceX, slideDuration).SetEase(Ease::OutBack);
    // Runs on the share of the target and is rounded to whole steps: from 7 of 10 it starts at
    // 0.7, and a value of 0.86 shows 9.
    Tween::Value(*view.questProgressBar, from, 1, slideDuration * 1.6f,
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
    // It grows into its tag, within the banner.
    Node& completed = view.completedText->node();
    Tween::Scale(completed, 1, 0.3f).SetDelay(slideDuration).SetEase(Ease::OutBack);
    Tween::Fade(*view.completedText, 1, 0.3f).SetDelay(slideDuration);
    // The usual end of a banner. Emptying shown_ lets LateUpdate take the next one from the queue.
    Tween::AnchoredMoveX(label, HiddenX, slideDuration)
        .SetDelay(slideDuration * 1.6f + 0.9f)
        .SetEase(Ease::InBack)
        .OnComplete(this, [this] { shown_.reset(); });
}

}  // namespace qs
