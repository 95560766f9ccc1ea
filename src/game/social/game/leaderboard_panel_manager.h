#pragma once

#include <optional>
#include <vector>

#include "engine/scene/prefab.h"
#include "engine/ui/pointer.h"
#include "game/core/mono_singleton.h"
#include "game/social/game/leaderboard_rules.h"
#include "game/ui/currency/ui_collectable.h"
#include "game/ui/kit/panels.h"
#include "game/ui/screens/modal_scope.h"
#include "game/ui/spawning/page_loader.h"

namespace qs {

class Button;
class CanvasGroup;
class Image;
class InventoryItemBox;
class ScrollView;
class Text;

/// One row of the board: place, picture, name, progress, the tier's mark and prizes.
class LeaderboardContentItemController : public Component {
public:
    Ref<Image> itemBackground;
    /// The first, second and third places, the player's own row, and every other.
    std::vector<Color> rankColors;
    Ref<Image> tierImage;
    Ref<Text> rankText;
    Ref<Image> profileImage;
    Ref<Image> frameImage;
    Ref<Text> userNameText;
    Ref<Text> scoreText;
    std::vector<Ref<InventoryItemBox>> prizeInventoryItemBoxes;
    /// The highlight of the player's row.
    Ref<Node> outsideFrameObj;
    Ref<Button> profileButton;
    Ref<CanvasGroup> canvasGroup;

    void Bind(const LeaderboardPlayerEntry& entry);
    const std::optional<LeaderboardPlayerEntry>& Entry() const { return _entry; }
    /// On, the highlight shows and the row itself turns clear: the pinned copy stands for it.
    void SetOutsideFrame(bool on);
    void SetCanvasGroupAlpha(float alpha);
    void OnProfileButtonClicked();

private:
    void ApplyRankBackground(int rank, bool isLocalPlayer);
    void ApplyPlayerAvatarAndFrame(const LeaderboardPlayerEntry& entry);
    void SetTier(const LeaderboardPlayerEntry& entry);
    void SetPrizes(const std::vector<LeaderboardCurrencyReward>& rewards);
    void ClearPrizes();

    std::optional<LeaderboardPlayerEntry> _entry;
};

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
    const std::vector<Ref<LeaderboardContentItemController>>& Pool() const { return _pool; }
    VisibleRows Visible() const { return _visible; }
    int LocalPlayerDataIndex() const { return _localPlayerDataIndex; }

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

/// The root of the loaded board page.
class LeaderboardPanelObject : public Component {
public:
    kit::PanelView view;
    Ref<LeaderboardContentManager> contentManager;
};

/// The race's board, the race tab bar's second page; loaded when it is first opened.
class LeaderboardPanelManager : public MonoSingleton<LeaderboardPanelManager> {
public:
    static constexpr const char* PanelKey = "Leaderboard/Panel";

    bool isPanelOpen = false;

    void OpenPanel();
    void ClosePanel();
    /// None until it has loaded.
    Ref<LeaderboardPanelObject> Panel() const { return _panel; }

private:
    void Init();
    void OnPanelLoaded(Ref<Node> page);
    void ShowPanel();
    void SetLeaderboardCurrencyLabels();
    /// In a race it leads to the race's main page, whose tab would do nothing now.
    void HandleOnCloseClicked();

    bool _isInitialized = false;
    /// Between showing and hiding; each showing holds one request for the race's eras.
    bool _isShown = false;
    PageLoader _loader;
    Ref<LeaderboardPanelObject> _panel;
    /// The board is a page of the race's tab bar, which stays.
    ModalScope modal_{ModalScope::RaceTabBar::Stays};
};

/// The board's page.
Node& BuildLeaderboardPage(Node& layer);

}  // namespace qs
