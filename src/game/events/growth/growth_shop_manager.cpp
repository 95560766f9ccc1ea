#include "game/events/growth/growth_shop_manager.h"

#include <fmt/format.h>

#include "engine/base/enum_names.h"
#include "engine/ui/scroll_view.h"
#include "game/companions/mounts/mount_panel_manager.h"
#include "game/companions/mounts/mount_rules.h"
#include "game/companions/mounts/mount_save_load.h"
#include "game/companions/mounts/mounth_box.h"
#include "game/companions/pets/pet_box.h"
#include "game/companions/pets/pet_cards_manager.h"
#include "game/companions/pets/pets_panel_manager.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/flow/level_manager.h"
#include "game/core/game_config.h"
#include "game/core/game_manager.h"
#include "game/core/util/feature_gate.h"
#include "game/energy/energy_manager.h"
#include "game/equipment/gear/gear_box.h"
#include "game/equipment/gear/gear_panel.h"
#include "game/events/growth/growth_panel_tools.h"
#include "game/events/growth/growth_panel_ui_manager.h"
#include "game/events/growth/growth_timed_panel_manager.h"
#include "game/progression/eras/chapter_manager.h"
#include "game/ui/guidance/dialogue_box_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/kit/text_sprite.h"
#include "game/ui/rewards/rewards_panel.h"
#include "game/ui/screens/ui_manager.h"
#include "game/ui/widgets/inventory_item_box.h"
#include "services/publisher/analytics.h"

namespace qs {

using namespace GrowthUi;

// The ticket shop

namespace {

/// The mount whose cards an offer sells, if the table has it.
const MountDataSO* OfferedMount(const GrowthShopItemStruct& offer) {
    return offer.itemCurrencyType == GrowthShopItemType::MountCard ? FindMountData(offer.mountData) : nullptr;
}

/// The pet whose cards an offer sells, if the table has it.
const PetData* OfferedPet(const GrowthShopItemStruct& offer) {
    if (offer.itemCurrencyType != GrowthShopItemType::PetCard) return nullptr;
    return PetCardsManager::GetPetData(offer.petData);
}

}  // namespace

std::string GrowthShopManager::ItemName(const GrowthShopItemStruct& offer) {
    if (!offer.customItemName.empty()) return offer.customItemName;
    switch (offer.itemCurrencyType) {
        case GrowthShopItemType::Gems: return "Gems";
        case GrowthShopItemType::Energy: return "Energy";
        case GrowthShopItemType::EpicChestKey: return "Epic Chest Key";
        case GrowthShopItemType::GearCard: {
            const Ref<GearPanel> gear = GearPanel::Instance();
            const GearData* data = gear ? gear->Gear().GetGearDataById(offer.gearData) : nullptr;
            return data ? data->gearName : "Unknown";
        }
        case GrowthShopItemType::PetCard: {
            const PetData* pet = OfferedPet(offer);
            return pet ? pet->petName : "Unknown";
        }
        case GrowthShopItemType::MountCard: {
            const MountDataSO* mount = OfferedMount(offer);
            return mount ? mount->mountName : "Unknown";
        }
    }
    return "Unknown";
}

bool GrowthShopManager::IsUnlocked(const GrowthShopItemStruct& offer) {
    const std::optional<FeatureType> gate = offer.GetFeatureType();
    return !gate || Extentions::IsFeatureUnlocked(*gate);
}

bool GrowthShopManager::CanAfford(const GrowthShopItemStruct& offer) {
    if (offer.priceAmount <= 0) return true;
    const Ref<CurrencyManager> currencies = CurrencyManager::Instance();
    return currencies && currencies->GetCurrencyCount(offer.priceCurrencyType) >= offer.priceAmount;
}

bool GrowthShopManager::CanGrant(const GrowthShopItemStruct& offer) {
    if (offer.GrantedAmount() < 1) return false;
    switch (offer.itemCurrencyType) {
        case GrowthShopItemType::Gems:
        case GrowthShopItemType::EpicChestKey: return static_cast<bool>(CurrencyManager::Instance());
        case GrowthShopItemType::Energy: return static_cast<bool>(EnergyManager::Instance());
        case GrowthShopItemType::GearCard: {
            const Ref<GearPanel> gear = GearPanel::Instance();
            return gear && gear->Gear().GetGearDataById(offer.gearData);
        }
        case GrowthShopItemType::PetCard: return OfferedPet(offer) && PetCardsManager::Instance();
        case GrowthShopItemType::MountCard: return OfferedMount(offer) && MountSaveLoad::Instance();
    }
    return false;
}

void GrowthShopManager::OpenPanel() {
    if (_isPanelOpen) return;
    _isPanelOpen = true;
    view_.shopRoot->SetActive(true);
    view_.shop->ScrollToTop();
    ShowCurrencies({CurrencyType::GrowthEventTicket});
    GameManager::Instance()->OnCurrencyCountChanged.Remove(this, &GrowthShopManager::RefreshAffordability);
    GameManager::Instance()->OnCurrencyCountChanged.Add(this, &GrowthShopManager::RefreshAffordability);
    Rebuild();
}

void GrowthShopManager::ClosePanel() {
    if (!_isPanelOpen) return;
    _isPanelOpen = false;
    GameManager::Instance()->OnCurrencyCountChanged.Remove(this, &GrowthShopManager::RefreshAffordability);
    view_.shopRoot->SetActive(false);
}

void GrowthShopManager::Rebuild() {
    const auto& offers = AllGrowthShopItems();
    while (Count(rows_) < Count(offers)) {
        const int index = Count(rows_);
        rows_.push_back(BuildGrowthShopRowView(*view_.shop->content));
        rows_.back().buyButton->onClickBound.Add(this, [this, index] { TryBuy(index); });
    }
    for (int i = 0; i < Count(rows_); ++i) {
        const GrowthShopRowView& row = rows_[i];
        row.node->SetActive(i < Count(offers));
        if (i >= Count(offers)) continue;
        const GrowthShopItemStruct& offer = offers[i];
        row.nameText->SetText(ItemName(offer));
        row.amountText->SetText(fmt::format("x{}", offer.GrantedAmount()));
        row.buyButton->SetText(GrowthShop::PriceText(offer));
        row.boxParent->DestroyChildren();
        if (const std::optional<CurrencyType> currency = offer.Currency()) {
            BuildInventoryItemBox(*row.boxParent, 120).Setup(*currency, static_cast<float>(offer.GrantedAmount()));
        } else if (offer.itemCurrencyType == GrowthShopItemType::GearCard && CanGrant(offer)) {
            GearBox& box = BuildGearBox(*row.boxParent);
            box.Setup(GearPanel::Instance()->Gear().GetGearDataById(offer.gearData), offer.gearRarity);
            box.SetButtonClickedAction([&box] { box.OpenGearLookUpPanel(); });
        } else if (const MountDataSO* mount = OfferedMount(offer)) {
            row.node->name = "MountOffer";
            BuildMounthBox(*row.boxParent)
                .Setup(mount, mount->mountRarity, 0, MountPanelManager::GetMountRarityColor(mount->mountRarity));
        } else if (const PetData* pet = OfferedPet(offer)) {
            row.node->name = "PetOffer";
            BuildPetBox(*row.boxParent).Setup(pet, pet->rarity, 0, PetsPanelManager::GetPetRarityColor(pet->rarity));
        }
        // An offer whose mount, pet or gear the tables lack shows no box.
        const bool unlocked = IsUnlocked(offer);
        row.lockGo->SetActive(!unlocked);
        // The cover's text takes their place.
        row.nameText->node().SetActive(unlocked);
        row.amountText->node().SetActive(unlocked);
        row.buyButton->node().SetActive(unlocked);
        if (!unlocked) {
            const FeaureUnlockData* unlock = Config().FindFeatureUnlock(*offer.GetFeatureType());
            row.lockText->SetText(GrowthShop::UnlockText(unlock ? unlock->unlockedEraIndex : 0,
                                                         ChapterManager::GetEraCountPerTimeline()));
        }
    }
    FitGrowthShopRows(*view_.shop);
    RefreshAffordability();
}

void GrowthShopManager::RefreshAffordability() {
    const auto& offers = AllGrowthShopItems();
    for (int i = 0; i < Count(rows_) && i < Count(offers); ++i) {
        const bool can = IsUnlocked(offers[i]) && CanAfford(offers[i]) && CanGrant(offers[i]);
        rows_[i].buyButton->interactable = IsUnlocked(offers[i]);
        rows_[i].buyButton->SetAffordable(can);
    }
}

void GrowthShopManager::TryBuy(int index) {
    const auto& offers = AllGrowthShopItems();
    if (index < 0 || index >= Count(offers)) return;
    const GrowthShopItemStruct& offer = offers[index];
    const Ref<CurrencyManager> currencies = CurrencyManager::Instance();
    if (!currencies || !IsUnlocked(offer)) return;
    if (!CanAfford(offer)) return Toast("Not enough tickets");
    // An offer that cannot be handed over keeps the price.
    if (!CanGrant(offer)) return Toast("Not available yet");
    if (offer.priceAmount >= 1) currencies->SpendCurrency(offer.priceCurrencyType, offer.priceAmount, PurchaseSource);
    const int amount = offer.GrantedAmount();
    const Ref<RewardsPanel> rewards = RewardsPanel::Instance();
    switch (offer.itemCurrencyType) {
        case GrowthShopItemType::Gems:
        case GrowthShopItemType::EpicChestKey:
            currencies->AddCurrency(*offer.Currency(), amount, PurchaseSource);
            if (rewards) rewards->DisplayReward(*offer.Currency(), amount);
            break;
        case GrowthShopItemType::Energy:
            EnergyManager::Instance()->AddEnergy(amount, PurchaseSource);
            if (rewards) rewards->DisplayReward(CurrencyType::Energy, amount);
            break;
        case GrowthShopItemType::GearCard: {
            GearPanel& gear = *GearPanel::Instance();
            for (int i = 0; i < amount; ++i) gear.AddGear({.gearRarity = offer.gearRarity, .gearID = offer.gearData});
            if (rewards) rewards->DisplayReward(gear.Gear().GetGearDataById(offer.gearData), offer.gearRarity);
            break;
        }
        case GrowthShopItemType::PetCard: {
            const PetData& pet = *OfferedPet(offer);
            PetCardsManager::Instance()->AddPetCards(pet.petID, amount);
            if (rewards)
                rewards->DisplayReward(&pet, pet.rarity, amount, PetsPanelManager::GetPetRarityColor(pet.rarity));
            break;
        }
        case GrowthShopItemType::MountCard: {
            const MountDataSO& mount = *OfferedMount(offer);
            MountSaveLoad::Instance()->AddMountCards(offer.mountData, amount);
            if (rewards)
                rewards->DisplayReward(&mount, mount.mountRarity, amount,
                                       MountPanelManager::GetMountRarityColor(mount.mountRarity));
            break;
        }
    }
    Analytics::Event("growth_shop_purchased", AnalyticsLevel(),
                     {{"item_type", std::string(EnumName(offer.itemCurrencyType))},
                      {"item_name", ItemName(offer)},
                      {"price", offer.priceAmount},
                      {"reward_amount", amount}});
    RefreshAffordability();
}

// The Event/Shop switch

void GrowthEventShopSwitcher::SetOnEnable() {
    currentPanelType = GrowthEventShopPanelType::Event;
    view_.eventButton->SetColor(Theme::Gold);
    view_.shopButton->SetColor(Theme::Navy);
    SetButtonsParentActive(true);
    GameManager& game = *GameManager::Instance();
    for (Event<>* event : {&game.OnGrowthRewardClaimed, &game.OnGrowthProgressUpdated, &game.OnCurrencyCountChanged}) {
        event->Remove(this, &GrowthEventShopSwitcher::RefreshExclamations);
        event->Add(this, &GrowthEventShopSwitcher::RefreshExclamations);
    }
    RefreshExclamations();
}

void GrowthEventShopSwitcher::SwitchPanel(GrowthEventShopPanelType type) {
    currentPanelType = type;
    const bool isShop = type == GrowthEventShopPanelType::Shop;
    view_.eventButton->SetColor(isShop ? Theme::Navy : Theme::Gold);
    view_.shopButton->SetColor(isShop ? Theme::Gold : Theme::Navy);
    const Ref<GrowthTimedPanelManager> list = GrowthTimedPanelManager::Instance();
    const Ref<GrowthShopManager> shop = GrowthShopManager::Instance();
    if (isShop) {
        if (list) list->ClosePanel();
        if (shop) shop->OpenPanel();
    } else {
        if (shop) shop->ClosePanel();
        if (list) list->OpenPanel();
    }
    RefreshExclamations();
}

void GrowthEventShopSwitcher::RefreshExclamations() {
    const Ref<GrowthPanelUIManager> root = GrowthPanelUIManager::Instance();
    view_.eventExclamation->ToggleExlamation(root && root->HasAnyAction());
    const auto currencies = CurrencyManager::Instance();
    view_.ticketText->SetText(
        SpriteTag(TextSprite::GrowthEventTicket) +
        std::to_string(currencies ? currencies->GetCurrencyCount(CurrencyType::GrowthEventTicket) : 0));
}

}  // namespace qs
