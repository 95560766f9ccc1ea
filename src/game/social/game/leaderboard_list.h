#pragma once

#include <vector>

#include "engine/scene/prefab.h"
#include "engine/ui/pointer.h"
#include "game/core/mono_singleton.h"
#include "game/social/game/leaderboard_row.h"
#include "game/social/game/leaderboard_rules.h"

namespace qs {

class ScrollView;

/// Keeps the race's tab bar from taking taps while the list is pressed or dragged.
class LeaderboardScrollGuard : public Component, public PressHandler {
public:
    static void SetRaceNavigationLocked(bool isLocked);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    Ref<ScrollView> scrollView_;
    bool pressed_ = false;
    bool locked_ = false;
};

/// The board as a recycled list: row objects only for the rows in view and a few beyond, and the player's row pinned
/// so that it stays in sight.
class LeaderboardContentManager : public MonoSingleton<LeaderboardContentManager> {
public:
    Ref<ScrollView> scrollRect;
    Ref<Node> content;
    Prefab<LeaderboardContentItemController> itemTemplate;
    /// Its parent's top edge is the view's.
    Ref<LeaderboardContentItemController> localPlayerItem;
    float itemHeight = 100;
    float spacing = 4;
    int bufferCount = 3;
    static constexpr float PinnedHeight = 125;

    bool IsInitialized() const { return _isInitialized; }
    /// Follows the board until `Shutdown`.
    void Init();
    void SetData(const std::vector<LeaderboardPlayerEntry>& entries);
    void Shutdown();

    /// Every row object made so far; inactive ones are free.
    /// For tests; nothing in the game reads the pool from outside.
    const std::vector<Ref<LeaderboardContentItemController>>& Pool() const { return _pool; }
    VisibleRows Visible() const { return _visible; }

private:
    void RefreshVisibleItems();
    void ShowItem(int dataIndex);
    void ReturnItemToPool(int dataIndex);
    void ReturnAllToPool();
    LeaderboardContentItemController& GetFromPool();
    void UpdateLocalPlayerItemVisibility();
    float ViewHeight() const;
    float ScrollOffset() const;

    std::vector<LeaderboardPlayerEntry> _dataEntries;
    std::vector<Ref<LeaderboardContentItemController>> _pool;
    float _cellHeight = 104;
    VisibleRows _visible;
    bool _isInitialized = false;
    int _localPlayerDataIndex = -1;
};

}  // namespace qs
