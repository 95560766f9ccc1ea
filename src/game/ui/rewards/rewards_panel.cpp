#include "game/ui/rewards/rewards_panel.h"

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/util/ui_tools.h"
#include "game/ui/audio/haptics.h"
#include "game/ui/rewards/reward_boxes.h"

namespace qs {
namespace {

constexpr int BoxesPerRow = 5;
constexpr float BoxPitch = 120;
constexpr float BodyMargin = 80;
constexpr float FadeSeconds = 0.2f;
constexpr float ZoomSeconds = 0.25f;
constexpr float BodyZoom = 1.3f;
constexpr float BoxZoom = 3;
constexpr float BoxInterval = 0.05f;

void PopIn(Node& box, float delay) {
    CanvasGroup& group = box.GetOrAdd<CanvasGroup>();
    group.alpha = 0;
    box.SetScale(BoxZoom);
    Tween::Fade(group, 1, ZoomSeconds).SetEase(Ease::InSine).SetDelay(delay);
    Tween::Scale(box, 1, ZoomSeconds).SetEase(Ease::InSine).SetDelay(delay).OnComplete(box, [&box] {
        Haptics::Light();
        Tween::PunchScale(box, 0.2f, 0.3f, 0, 0);
    });
}

/// Builds a box of the kind that the feature owning it registered.
template <class... Reward>
void AddBox(Node& container, Reward... reward) {
    if (const auto build = Slot<RewardBox<Reward...>>().build) return build(container, reward...);
    Log::Error("[RewardsPanel] No box is registered for a reward of this kind.");
}

}  // namespace

void RewardsPanel::DisplayReward(const InventoryItem* item, int quantity) {
    Display([&] { AddItemBox(item, quantity); });
}

void RewardsPanel::DisplayReward(CurrencyType currencyType, int quantity) {
    DisplayReward(CurrencyManager::GetInventoryItemByCurrencyType(currencyType), quantity);
}

void RewardsPanel::DisplayReward(const GearData* item, Rarity rarity) {
    Display([&] { AddGearBox(item, rarity); });
}

void RewardsPanel::DisplayReward(const MountDataSO* mountData, Rarity rarity, int amount, Color rarityColor) {
    Display([&] { AddBox(*rewardsContainer, mountData, rarity, amount, rarityColor); });
}

void RewardsPanel::DisplayReward(const PetData* petData, Rarity rarity, int amount, Color rarityColor) {
    Display([&] { AddBox(*rewardsContainer, petData, rarity, amount, rarityColor); });
}

void RewardsPanel::DisplayRewards(const std::vector<std::tuple<const MountDataSO*, Rarity, int, Color>>& mounts) {
    Display([&] {
        for (const auto& [mount, rarity, amount, color] : mounts)
            AddBox(*rewardsContainer, mount, rarity, amount, color);
    });
}

void RewardsPanel::DisplayRewards(const std::vector<const InventoryItem*>& items) {
    Display([&] {
        for (const InventoryItem* item : items) AddItemBox(item, 0);
    });
}

void RewardsPanel::DisplayRewards(const std::vector<std::pair<const InventoryItem*, int>>& items) {
    Display([&] {
        for (const auto& [item, quantity] : items) AddItemBox(item, quantity);
    });
}

void RewardsPanel::DisplayRewards(const std::vector<std::pair<CurrencyType, int>>& currencies) {
    Display([&] {
        for (const auto& [type, quantity] : currencies) {
            const InventoryItem* item = CurrencyManager::GetInventoryItemByCurrencyType(type);
            if (item) AddItemBox(item, quantity);
        }
    });
}

void RewardsPanel::DisplayRewards(const std::vector<std::pair<const GearData*, Rarity>>& gears) {
    Display([&] {
        for (const auto& [gear, rarity] : gears) AddGearBox(gear, rarity);
    });
}

void RewardsPanel::DisplayRewards(const std::vector<ChestOpeningEntry>& entries) {
    Display([&] {
        for (const ChestOpeningEntry& entry : entries) {
            if (const auto* gear = std::get_if<GearEntry>(&entry)) AddBox(*rewardsContainer, *gear);
            if (const auto* item = std::get_if<InventoryItemEntry>(&entry))
                AddItemBox(item->inventoryItem.Get(), item->quantity);
        }
    });
}

void RewardsPanel::Display(const std::function<void()>& addBoxes) {
    ClearRewards();
    OpenPanel();
    addBoxes();
    itemBoxes = rewardsContainer->Children();
    ArangeItemBoxes();
}

void RewardsPanel::AddItemBox(const InventoryItem* item, int quantity) { AddBox(*rewardsContainer, item, quantity); }

void RewardsPanel::AddGearBox(const GearData* gear, Rarity rarity) { AddBox(*rewardsContainer, gear, rarity); }

void RewardsPanel::ClearRewards() {
    rewardsContainer->DestroyChildren();
    itemBoxes.clear();
}

void RewardsPanel::ArangeItemBoxes() {
    const int count = Count(itemBoxes);
    const int rows = (count + BoxesPerRow - 1) / BoxesPerRow;
    panelRectTransform->SetSizeDelta({panelRectTransform->SizeDelta().x, rows * BoxPitch + BodyMargin});
    for (int i = 0; i < count; ++i) {
        const int row = i / BoxesPerRow;
        const int inRow = std::min(BoxesPerRow, count - row * BoxesPerRow);
        itemBoxes[i]->SetAnchoredPosition(Vec2(i % BoxesPerRow - (inRow - 1) / 2.f, (rows - 1) / 2.f - row) * BoxPitch);
        PopIn(*itemBoxes[i], i * BoxInterval);
    }
}

void RewardsPanel::OpenPanel() {
    if (!isPanelOpen) openedOn_ = Time::Frame();
    Extentions::FadeCanvasIn(canvasGroup, FadeSeconds);
    Tween::KillAll(panelRectTransform);
    panelRectTransform->SetScale(BodyZoom);
    Tween::Scale(panelRectTransform, 1, ZoomSeconds).SetEase(Ease::OutSine);
    isPanelOpen = true;
}

void RewardsPanel::ClosePanel() {
    if (isPanelOpen && popupLayer) {
        for (const auto& group : popupLayer->GetAllInChildren<CanvasGroup>()) {
            if (group->blocksRaycasts && group->AppearedOn() >= openedOn_) group->AppearAgain();
        }
    }
    Extentions::FadeCanvasOut(canvasGroup, FadeSeconds);
    Tween::KillAll(panelRectTransform);
    Tween::Scale(panelRectTransform, BodyZoom, ZoomSeconds).SetEase(Ease::InSine);
    isPanelOpen = false;
}

}  // namespace qs
