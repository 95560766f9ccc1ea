#pragma once

#include <deque>
#include <optional>

#include "game/core/mono_singleton.h"
#include "game/core/pools/basic_pool.h"
#include "game/shop/pass/pass_layout.h"
#include "game/shop/pass/pass_rules.h"

namespace qs {

/// One followed quest during a run: it fills as the quest advances, and slides away once it is done.
class QuestTracker final : public Component {
public:
    explicit QuestTracker(const QuestTrackerView& view) : view_(view) {}

    void Init(int seasonalIndex);
    void UpdateProgress();

private:
    void ListenForQuestEvent();

    QuestTrackerView view_;
    int tracketQuestIndex = -1;
    bool isQuestFinished = false;
};

/// A quest done whose banner has yet to show, with the progress that it stood at before.
struct QuestBanner {
    QuestData quest;
    int from = 0;
};

/// Tells of every quest done with a banner that slides in and out, and puts the followed quests' trackers on the
/// in-run screen at each level start. A banner leaves in view what is marked to be kept clear
/// (`KeepsBannersClear`), and the labels of tabs and buttons and the headings of the screen in front: it rests where it
/// covers none, and else waits until there is room, into the next scene if need be. Once it shows, it slides away
/// where the screen leaves it no room, and does not come back.
class QuestNotificationManager : public MonoSingleton<QuestNotificationManager> {
public:
    /// Where the banner's middle comes to rest, from the left edge.
    static constexpr float slideDistanceX = 226, slideDuration = 0.5f;

    void Init();
    /// Shows its banner as soon as the screen leaves it room.
    void QueueQuestNotification(const QuestData& questData, int from);
    void AddQuestTrackers();
    /// A tracker that is done leaves the pool for good.
    void ForgetTracker(QuestTracker& tracker) { trackerPool.Remove(tracker); }
    const std::optional<QuestNotificationView>& View() const { return view_; }
    /// Whether a banner shows, or waits for room.
    bool HasBanners() const;

private:
    /// After the frame's routines and tweens, which open and fade in what it must keep clear of.
    void LateUpdate() override;
    void LaunchQuestNotification(const QuestBanner& banner);
    void ResetNotificationElements(const QuestBanner& banner);
    /// Ends every step of its showing, the slide out too.
    void StopBanner();
    /// How far the banner must move up from resting at `y` to leave in view what it must; none when it cannot.
    std::optional<float> ShiftAt(float y) const;
    /// While it shows: it moves off what came in under it, or slides away.
    void KeepRoom();
    /// Slides away at once, as it came in, and is done.
    void Leave();

    std::optional<QuestNotificationView> view_;
    float defaultRestY_ = 0;
    float restY_ = 0;
    /// The banner on the screen, from its slide in to the end of its slide out.
    std::optional<QuestBanner> shown_;
    /// Its slide out, for want of room, has begun.
    bool isLeaving_ = false;
    Ref<Node> trackerParentTransform;
    BasicPool<QuestTracker> trackerPool;
};

}  // namespace qs
