#pragma once

#include <optional>

#include "game/core/mono_singleton.h"
#include "game/core/pools/basic_pool.h"
#include "game/shop/pass/pass_layout.h"

namespace qs {

struct QuestData;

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

/// Tells of every quest done with a banner that slides in and out, and puts the followed quests' trackers on the
/// in-run screen at each level start.
class QuestNotificationManager : public MonoSingleton<QuestNotificationManager> {
public:
    /// Where the banner's middle comes to rest, from the left edge.
    static constexpr float slideDistanceX = 226, slideDuration = 0.5f;

    void Init();
    void LaunchQuestNotification(const QuestData& questData);
    void AddQuestTrackers();
    /// A tracker that is done leaves the pool for good.
    void ForgetTracker(QuestTracker& tracker) { trackerPool.Remove(tracker); }
    const std::optional<QuestNotificationView>& View() const { return view_; }

private:
    void ResetNotificationElements(const QuestData& questData);
    /// Where the banner would cover the heading of the panel that ends the level, it rests above it from then on.
    void KeepClearOfFinishHeading();

    std::optional<QuestNotificationView> view_;
    float restY_ = 0;
    Ref<Node> trackerParentTransform;
    BasicPool<QuestTracker> trackerPool;
};

}  // namespace qs
