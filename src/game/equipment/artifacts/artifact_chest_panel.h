#pragma once

#include <functional>
#include <vector>

#include "game/core/mono_singleton.h"
#include "game/equipment/artifacts/artifact_rules.h"
#include "game/ui/kit/panels.h"
#include "game/ui/screens/modal_scope.h"

namespace qs {

/// One kind of chest to choose: its picture and how many the player holds. The chosen one stands higher and larger.
class ArtifactChestButtonItemController final : public Component {
public:
    Ref<Image> chestIcon;
    Ref<Text> countTMP;
    Ref<kit::TileButton> chestButton;

    /// Shows the chest and its count; the first call remembers where the button stands.
    void Init(const ArtifactChestDataSO& chest);
    void AddListenerToChestButton(std::function<void()> action);
    void MoveChest(float x, float y);
    void SetChestScale(float scale);
    void ResetChestScale();
    void ResetChestPosition();

private:
    Vec2 _initialChestPosition{0, 0};
    Vec3 _initialChestScale{1, 1, 1};
    bool _once = false;
};

struct ArtifactChestPanelView {
    kit::PanelView panel;
    Ref<Text> chestNameTMP;
    Ref<Text> chestRarityTMP_1;
    Ref<Text> chestRarityTMP_2;
    Ref<Image> chestImage;
    Ref<kit::TileButton> rightButton;
    Ref<kit::TileButton> leftButton;
    Ref<kit::TileButton> openChestButton;
    /// In the chests' id order.
    std::vector<Ref<ArtifactChestButtonItemController>> chestButtonItemControllers;
};

/// The artifact chests: choose a kind and open every chest of it at once, each giving one artifact's card.
class ArtifactChestPanelManager final : public MonoSingleton<ArtifactChestPanelManager> {
public:
    explicit ArtifactChestPanelManager(const ArtifactChestPanelView& view);

    void Init();
    void OpenPanel();
    void ClosePanel();
    bool IsPanelOpen() const { return _isPanelOpen; }

    /// Opens every chest of the chosen kind with the normal roll.
    void OnOpenChestButtonClicked();
    /// The same, but every chest gives that artifact.
    void OnOpenChestButtonClicked(const ArtifactItemDataSO& artifact);
    void OnLeftButtonClicked();
    void OnRightButtonClicked();
    void SetChestDetails(int chestId);

    /// The card of one chest of that kind; none for an unknown kind.
    std::optional<int> GetRandomArtifactByChestId(int chestId) const;

    const ArtifactChestPanelView& View() const { return view_; }

private:
    void OpenChests(const std::function<std::optional<int>(int chestId)>& roll);
    void UpdateNavigationButtons();
    void UpdateOpenChestButtonState(const ArtifactChestDataSO& chest);
    void SetChestButtonItemControllers();
    void SetChestButtonItemControllersInteractable(int index);

    ArtifactChestPanelView view_;
    int _selectedId = 0;
    bool _isPanelOpen = false;
    ArtifactsByRarity _artifactsByRarityCache;
    /// The artifacts' ids of the last opening.
    std::vector<int> m_rewardsCache;
    ModalScope modal_;
};

ArtifactChestPanelManager& BuildArtifactChestPanel(Node& layer);

}  // namespace qs
