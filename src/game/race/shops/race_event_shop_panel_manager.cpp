#include "game/race/shops/race_event_shop_panel_manager.h"

#include <fmt/format.h>

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/companions/mounts/mount_panel_manager.h"
#include "game/companions/mounts/mount_save_load.h"
#include "game/companions/mounts/mounth_box.h"
#include "game/companions/pets/pet_box.h"
#include "game/companions/pets/pet_cards_manager.h"
#include "game/companions/pets/pets_panel_manager.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/flow/level_manager.h"
#include "game/core/game_manager.h"
#include "game/energy/energy_manager.h"
#include "game/equipment/gear/gear_box.h"
#include "game/equipment/gear/gear_panel.h"
#include "game/race/energy/race_energy_manager.h"
#include "game/ui/rewards/rewards_panel.h"
#include "game/ui/widgets/inventory_item_box.h"
#include "services/publisher/analytics.h"
#include "services/publisher/cloud_storage.h"

namespace qs {
namespace {

using Item = RaceEventShopItemStruct;
using Type = RaceEventShopItemType;

const std::vector<Item>& Items() { return RaceEventShopItems().raceEventShopItemStructs; }

const MountDataSO* MountOf(const Item& item) {
    if (item.itemCurrencyType != Type::MountCard) return nullptr;
    const auto& mounts = Config().mountDataSOs.Rows();
    return HasIndex(mounts, item.mountData) ? &mounts[item.mountData] : nullptr;
}

const PetData* PetOf(const Item& item) {
    return item.itemCurrencyType == Type::PetCard ? PetCardsManager::GetPetData(item.petData) : nullptr;
}

const GearData* GearOf(const Item& item) {
    const auto gear = GearPanel::Instance();
    return item.itemCurrencyType == Type::GearCard && gear ? gear->Gear().GetGearDataById(item.gearData) : nullptr;
}

std::string ItemName(const Item& item) {
    if (!item.customItemName.empty()) return item.customItemName;
    switch (item.itemCurrencyType) {
        case Type::MountCard: {
            const MountDataSO* mount = MountOf(item);
            return mount ? mount->mountName : "Unknown";
        }
        case Type::PetCard: {
            const PetData* pet = PetOf(item);
            return pet ? pet->petName : "Unknown";
        }
        case Type::GearCard: {
            const GearData* gear = GearOf(item);
            return gear ? gear->gearName : "Unknown";
        }
        case Type::Gems: return "Gems";
        case Type::Energy: return "Energy";
        case Type::EpicChestKey: return "Epic Chest Key";
        case Type::RaceEnergy: return "Race Energy";
    }
    return "Unknown";
}

Rarity RarityOf(const Item& item) {
    switch (item.itemCurrencyType) {
        case Type::MountCard: return MountOf(item) ? MountOf(item)->mountRarity : Rarity::Common;
        case Type::PetCard: return PetOf(item) ? PetOf(item)->rarity : Rarity::Common;
        case Type::GearCard: return item.gearRarity;
        default: {
            const InventoryItem* inventory =
                CurrencyManager::GetInventoryItemByCurrencyType(item.GetInventoryCurrencyType());
            return inventory ? inventory->rarity : Rarity::Common;
        }
    }
}

/// Pets and mounts show the colour of their rarity; the rest stay white.
Color RarityColorOf(const Item& item) {
    if (item.itemCurrencyType == Type::PetCard) return PetsPanelManager::GetPetRarityColor(RarityOf(item));
    if (item.itemCurrencyType == Type::MountCard) return MountPanelManager::GetMountRarityColor(RarityOf(item));
    return Color::White;
}

bool IsAvailable(const Item& item) { return item.IsUnlocked() || GameManager::Instance()->IsRaceGameMode(); }

void BuildItemBox(const Item& item, Node& parent) {
    const int amount = item.GetItemAmount();
    switch (item.itemCurrencyType) {
        case Type::MountCard:
            if (const MountDataSO* mount = MountOf(item)) {
                BuildMounthBox(parent).Setup(mount, mount->mountRarity, amount, RarityColorOf(item));
            }
            return;
        case Type::PetCard:
            if (const PetData* pet = PetOf(item))
                BuildPetBox(parent).Setup(pet, pet->rarity, amount, RarityColorOf(item));
            return;
        case Type::GearCard:
            if (const GearData* gear = GearOf(item)) BuildGearBox(parent).Setup(gear, item.gearRarity);
            return;
        default:
            if (const InventoryItem* inventory =
                    CurrencyManager::GetInventoryItemByCurrencyType(item.GetInventoryCurrencyType())) {
                BuildInventoryItemBox(parent, 120).Setup(inventory, static_cast<float>(amount));
            }
            return;
    }
}

/// Gems go to the normal profile, where they are spent; energy and keys to the race's own, as they always have.
void Grant(const Item& item) {
    const std::string source = RaceEventShopPanelObjectController::PurchaseSource;
    const int amount = item.GetItemAmount();
    CurrencyManager& currencies = *CurrencyManager::Instance();
    switch (item.itemCurrencyType) {
        case Type::MountCard: MountSaveLoad::Instance()->AddMountCards(item.mountData, amount); break;
        case Type::PetCard: PetCardsManager::Instance()->AddPetCards(item.petData, amount); break;
        case Type::GearCard:
            for (int i = 0; i < amount; ++i) {
                GearPanel::Instance()->AddGear({.gearRarity = item.gearRarity, .gearID = item.gearData});
            }
            break;
        case Type::Gems: currencies.AddCurrency(CurrencyType::Gems, amount, source); break;
        case Type::Energy: EnergyManager::Instance()->AddRaceEventEnergy(amount, source); break;
        case Type::EpicChestKey: currencies.AddCurrencyToRaceEvent(CurrencyType::EpicChestKey, amount, source); break;
        case Type::RaceEnergy: RaceEnergyManager::Instance()->AddEnergy(amount, source, /*allowOverflow=*/true); break;
    }
}

void ShowGranted(const Item& item) {
    const auto rewards = RewardsPanel::Instance();
    const int amount = item.GetItemAmount();
    if (!rewards || amount < 1) return;
    switch (item.itemCurrencyType) {
        case Type::MountCard:
            rewards->DisplayReward(MountOf(item), RarityOf(item), amount, RarityColorOf(item));
            return;
        case Type::PetCard: rewards->DisplayReward(PetOf(item), RarityOf(item), amount, RarityColorOf(item)); return;
        // One box, however many copies.
        case Type::GearCard: rewards->DisplayReward(GearOf(item), item.gearRarity); return;
        default: rewards->DisplayReward(item.GetInventoryCurrencyType(), amount); return;
    }
}

void SendPurchased(const Item& item) {
    try {
        Analytics::Event("race_event_shop_purchased", AnalyticsLevel(),
                         {{"item_type", std::string(EnumName(item.itemCurrencyType))},
                          {"item_name", ItemName(item)},
                          {"price", item.priceAmount},
                          {"reward_amount", item.GetItemAmount()}});
    } catch (const std::exception& error) {
        Log::Warning("Tormalis event error (race_event_shop_purchased): {}", error.what());
    }
}

}  // namespace

// A cell

void RaceEventShopItemController::SetItemName(std::string name) {
    if (itemNameText) itemNameText->SetText(std::move(name));
}

void RaceEventShopItemController::SetItemAmount(std::string amount) {
    if (itemAmountText) itemAmountText->SetText(std::move(amount));
}

void RaceEventShopItemController::SetPriceText(std::string price) {
    if (buyButton) buyButton->SetText(std::move(price));
}

void RaceEventShopItemController::SetLockText(std::string text) {
    if (lockText) lockText->SetText(std::move(text));
}

void RaceEventShopItemController::SetPurchaseLimitText(std::string text) {
    if (purchaseLimitText) purchaseLimitText->SetText(std::move(text));
}

void RaceEventShopItemController::SetActiveLockGo(bool active) {
    if (lockGo) lockGo->SetActive(active);
}

void RaceEventShopItemController::SetPurchaseLimitVisible(bool visible) {
    if (purchaseLimitGo) purchaseLimitGo->SetActive(visible);
}

void RaceEventShopItemController::SetSoldOut(bool soldOut) {
    if (soldOutGo) soldOutGo->SetActive(soldOut);
    if (soldOut) SetBuyButtonEnabled(false);
}

void RaceEventShopItemController::SetBuyButtonAction(std::function<void()> action) {
    if (!buyButton) return;
    buyButton->onClickBound.RemoveAll(this);
    buyAction_ = std::move(action);
    if (buyAction_) buyButton->onClickBound.Add(this, [this] { buyAction_(); });
}

void RaceEventShopItemController::SetBuyButtonEnabled(bool enabled) {
    if (buyButton) buyButton->interactable = enabled;
}

void RaceEventShopItemController::SetItemBGImageColor(Color color) {
    if (itemBGImage) itemBGImage->color = color;
}

void RaceEventShopItemController::SetBox(const std::function<void(Node& parent)>& build) {
    if (!boxParent) return;
    boxParent->DestroyChildren();
    build(*boxParent);
}

void RaceEventShopItemController::PlayIntroAnimation() {
    if (!canvasGroup) return;
    Node& item = canvasGroup->node();
    Tween::KillAll(item);
    Tween::KillAll(*canvasGroup);
    item.SetAnchoredPosition({0, startOffsetY});
    canvasGroup->alpha = 0;
    Tween::AnchoredMoveY(item, 0, panelAnimationDuration).SetEase(Ease::OutBack);
    Tween::Fade(*canvasGroup, 1, canvasGroupAnimationDuration).SetEase(Ease::OutBack);
}

// The list

int RaceEventShopPanelObjectController::GetItemCount() const { return Count(Items()); }

bool RaceEventShopPanelObjectController::CanAfford(const Item& item) {
    const auto currencies = CurrencyManager::Instance();
    if (!currencies) return false;
    return item.priceAmount <= 0 || currencies->GetCurrencyCount(item.priceCurrencyType) >= item.priceAmount;
}

bool RaceEventShopPanelObjectController::CanGrant(const Item& item) {
    if (item.GetItemAmount() < 1) return false;
    switch (item.itemCurrencyType) {
        case Type::MountCard: return MountOf(item) && MountSaveLoad::Instance();
        case Type::PetCard: {
            const auto cards = PetCardsManager::Instance();
            return PetOf(item) && cards && cards->GetPetSaveSettings().Find(item.petData);
        }
        case Type::GearCard: return GearOf(item) != nullptr;
        case Type::Gems:
        case Type::EpicChestKey: return static_cast<bool>(CurrencyManager::Instance());
        case Type::Energy: return static_cast<bool>(EnergyManager::Instance());
        case Type::RaceEnergy: return static_cast<bool>(RaceEnergyManager::Instance());
    }
    return false;
}

void RaceEventShopPanelObjectController::RebuildUI() {
    if (std::exchange(_isRebuilding, true)) return;
    const int count = GetItemCount();
    Node& grid = *scrollRect->content;
    while (Count(_pooledControllers) < count) _pooledControllers.push_back(BuildRaceEventShopCell(grid));
    _activeCount = count;
    for (int i = 0; i < Count(_pooledControllers); ++i) _pooledControllers[i]->node().SetActive(i < count);
    for (int i = 0; i < count; ++i) {
        RefreshCell(i);
        RefreshState(i);
    }
    for (int i = 0; i < count; ++i) _pooledControllers[i]->PlayIntroAnimation();
    _isRebuilding = false;
}

void RaceEventShopPanelObjectController::RefreshCell(int index) {
    RaceEventShopItemController& cell = *_pooledControllers[index];
    const Item& item = Items()[index];
    cell.node().name = fmt::format("Item{}", index);
    cell.SetItemName(ItemName(item));
    cell.SetBox([&item](Node& parent) { BuildItemBox(item, parent); });
    cell.SetItemAmount(fmt::format("x{}", item.GetItemAmount()));
    cell.SetPriceText(item.PriceText());
    cell.SetItemBGImageColor(RarityColorOf(item));
    const bool available = IsAvailable(item);
    cell.SetActiveLockGo(!available);
    if (!available) {
        cell.SetLockText(item.GetUnlockText());
        cell.SetBuyButtonAction({});
    } else {
        cell.SetBuyButtonAction([this, index] { TryBuy(index); });
    }
}

void RaceEventShopPanelObjectController::RefreshState(int index) {
    const Item& item = Items()[index];
    RaceEventShopItemController& cell = *_pooledControllers[index];
    const bool limited = item.maxPurchaseCount > 0;
    cell.SetPurchaseLimitVisible(limited);
    if (limited) cell.SetPurchaseLimitText(item.PurchaseLimitText());
    const bool soldOut = item.IsMaxPurchaseReached();
    cell.SetSoldOut(soldOut);
    if (!soldOut) cell.SetBuyButtonEnabled(IsAvailable(item) && CanAfford(item) && CanGrant(item));
}

void RaceEventShopPanelObjectController::TryBuy(int index) {
    if (index < 0 || index >= GetItemCount()) return;
    if (Buy(Items()[index])) RefreshPurchaseLimits();
}

bool RaceEventShopPanelObjectController::Buy(const Item& item) {
    if (item.IsMaxPurchaseReached() || !IsAvailable(item) || !CanAfford(item) || !CanGrant(item)) return false;
    if (item.priceAmount > 0) {
        CurrencyManager::Instance()->SpendCurrency(item.priceCurrencyType, item.priceAmount, PurchaseSource);
    }
    Grant(item);
    item.IncrementPurchaseCount();
    Slot<CloudStorage>().Save();
    ShowGranted(item);
    SendPurchased(item);
    return true;
}

void RaceEventShopPanelObjectController::RefreshPurchaseLimits() {
    for (int i = 0; i < std::min(_activeCount, GetItemCount()); ++i) RefreshState(i);
}

void RaceEventShopPanelObjectController::SetScrollActive(bool active) {
    if (scrollRect) scrollRect->SetEnabled(active);
}

void RaceEventShopPanelObjectController::ResetScrollRect() {
    if (!scrollRect) return;
    scrollRect->StopMovement();
    scrollRect->ScrollToTop();
}

void RaceEventShopPanelObjectController::OnDestroy() { _pooledControllers.clear(); }

// The panel

void RaceEventShopPanelManager::Init() {
    _page.Init(*this, {.key = PanelKey,
                       .build = BuildRaceEventShopPage,
                       .currencies = {CurrencyType::GrowthEventTicket},
                       .axis = LayoutAxisType::Horizontal,
                       .onLoaded =
                           [this](Node& page) {
                               _panelObjectController = page.Require<RaceEventShopPanelObjectController>();
                               return _panelObjectController->view;
                           },
                       .onShown = [this] { OnShown(); },
                       .onHidden = [this] { OnHidden(); }});
}

void RaceEventShopPanelManager::OpenPanel() {
    Init();
    _page.Open();
}

void RaceEventShopPanelManager::OnShown() {
    GameManager& game = *GameManager::Instance();
    game.OnCurrencyCountChanged.Remove(this, &RaceEventShopPanelManager::OnCurrencyChanged);
    game.OnCurrencyCountChanged.Add(this, &RaceEventShopPanelManager::OnCurrencyChanged);
    _panelObjectController->SetScrollActive(true);
    _panelObjectController->ResetScrollRect();
    _panelObjectController->RebuildUI();
}

void RaceEventShopPanelManager::OnHidden() {
    GameManager::Instance()->OnCurrencyCountChanged.Remove(this, &RaceEventShopPanelManager::OnCurrencyChanged);
    _panelObjectController->SetScrollActive(false);
}

void RaceEventShopPanelManager::OnCurrencyChanged() {
    if (_panelObjectController) _panelObjectController->RefreshPurchaseLimits();
}

}  // namespace qs
