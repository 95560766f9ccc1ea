#include "game/events/gacha/gacha_grand_prize_panel_manager.h"

#include "engine/base/enum_names.h"
#include "engine/ui/scroll_view.h"
#include "game/companions/mounts/mount_panel_manager.h"
#include "game/companions/mounts/mount_rules.h"
#include "game/companions/mounts/mount_save_load.h"
#include "game/companions/mounts/mounth_box.h"
#include "game/companions/pets/pet_box.h"
#include "game/companions/pets/pet_cards_manager.h"
#include "game/companions/pets/pets_panel_manager.h"
#include "game/core/config/config_row.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/flow/level_manager.h"
#include "game/core/game_manager.h"
#include "game/core/time/time_manager.h"
#include "game/energy/energy_manager.h"
#include "game/equipment/gear/gear_box.h"
#include "game/equipment/gear/gear_panel.h"
#include "game/events/gacha/gacha_event_manager.h"
#include "game/events/gacha/gacha_panel_manager.h"
#include "game/events/gacha/gacha_panel_tools.h"
#include "game/ui/kit/kit.h"
#include "game/ui/rewards/rewards_panel.h"
#include "game/ui/widgets/inventory_item_box.h"
#include "services/publisher/analytics.h"

namespace qs {
namespace {

constexpr Vec2 PrizeCell{200, 300};

const MountDataSO* MountOf(const GachaGrandPrize& prize) { return FindMountData(prize.MountData); }

/// The box that a row kept for a prize of the same kind; null for none.
template <class Box>
Box* Kept(const Ref<Node>& box) {
    return box ? box->Require<Box>() : nullptr;
}

const PetData* PetOf(const GachaGrandPrize& prize) { return PetCardsManager::GetPetData(prize.PetData); }

const GearData* GearOf(const GachaGrandPrize& prize) {
    const Ref<GearPanel> gear = GearPanel::Instance();
    return gear ? gear->Gear().GetGearDataById(prize.GearData) : nullptr;
}

}  // namespace

GachaGrandPrizeView BuildGachaGrandPrizeView(Node& layer) {
    const GachaSideView side = BuildGachaSideView(layer, "Grand Prize", Theme::Purple);
    return {.side = side, .prizes = kit::ScrollGrid(*side.body, PrizeCell, 3, Theme::Gap)};
}

GachaGrandPrizePanelManager::GachaGrandPrizePanelManager(const GachaGrandPrizeView& view) : view_(view) {
    view_.side.popup.close->onClickBound.Add(this, &GachaGrandPrizePanelManager::ClosePanel);
}

void GachaGrandPrizePanelManager::Init(ConfigRow<GachaEventConfig> config, int weekIndex,
                                       ConfigRow<GachaGrandPrizeConfig> configOverride) {
    week_.Bind(config, weekIndex, eventConfig);
    const Ref<GachaGrandPrizeDataManager> shared = GachaGrandPrizeDataManager::Instance();
    _grandPrizeConfig =
        configOverride ? configOverride
        : shared       ? shared->GetGrandPrizeConfig(week_.config ? week_.config->EventType : GachaEventType::Default)
                       : ConfigRow<GachaGrandPrizeConfig>();
    view_.side.titleText->SetText("Grand Prize");
    if (week_.config) view_.side.eventImage->sprite = week_.config->Icon;
    HandleOnSecondsTick();
    RefreshItems();
}

Ref<GachaGrandPrizeDataManager> GachaGrandPrizePanelManager::Data() {
    const Ref<GachaGrandPrizeDataManager> data = GachaGrandPrizeDataManager::Instance();
    if (data) data->Init(week_.config, week_.weekIndex, _grandPrizeConfig);
    return data;
}

std::string GachaGrandPrizePanelManager::NameOf(const GachaGrandPrize& prize) {
    if (!prize.Name.empty()) return prize.Name;
    switch (prize.gachaGrandPrizeItemType) {
        case GachaGrandPrizeItemType::MountCard: return MountOf(prize) ? MountOf(prize)->mountName : "";
        case GachaGrandPrizeItemType::PetCard: return PetOf(prize) ? PetOf(prize)->petName : "";
        case GachaGrandPrizeItemType::Gear: return GearOf(prize) ? GearOf(prize)->gearName : "";
        default: return prize.RewardItem ? std::string(EnumName(*prize.RewardItem)) : "";
    }
}

bool GachaGrandPrizePanelManager::CanGrant(const GachaGrandPrize& prize) {
    if (prize.GetItemRewardAmount() < 1) return false;
    switch (prize.gachaGrandPrizeItemType) {
        case GachaGrandPrizeItemType::MountCard:
            return MountOf(prize) && MountSaveLoad::Instance() &&
                   HasIndex(MountSaveLoad::Instance()->data.mountSaves, prize.MountData);
        case GachaGrandPrizeItemType::PetCard: {
            // Cards go only to a pet that has a card record.
            const Ref<PetCardsManager> cards = PetCardsManager::Instance();
            return PetOf(prize) && cards && cards->GetPetSaveSettings().Find(PetOf(prize)->petID);
        }
        case GachaGrandPrizeItemType::Gear: return GearOf(prize) != nullptr;
        case GachaGrandPrizeItemType::Energy: return prize.RewardItem && EnergyManager::Instance();
        case GachaGrandPrizeItemType::Gem:
        case GachaGrandPrizeItemType::EpicChestKey: return prize.RewardItem && CurrencyManager::Instance();
    }
    return false;
}

bool GachaGrandPrizePanelManager::CanPurchase(int index, const GachaGrandPrize* prize) {
    if (!prize) return false;
    const Ref<GachaGrandPrizeDataManager> data = Data();
    if (data && !data->IsPurchaseAvailable(index)) return false;
    if (prize->PriceCount <= 0) return true;
    const auto currencies = CurrencyManager::Instance();
    return currencies && currencies->GetCurrencyCount(prize->PriceCurrencyType) >= prize->PriceCount;
}

void GachaGrandPrizePanelManager::SetupBox(int index, const GachaGrandPrize& prize) {
    Row& row = _items[index];
    const int kind = static_cast<int>(prize.gachaGrandPrizeItemType);
    if (row.boxKind != kind && row.box) {
        row.box->Destroy();
        row.box = nullptr;
    }
    Node& parent = *row.view.boxParent;
    const int amount = prize.GetItemRewardAmount();
    switch (prize.gachaGrandPrizeItemType) {
        case GachaGrandPrizeItemType::MountCard:
            if (const MountDataSO* mount = MountOf(prize)) {
                MounthBox* kept = Kept<MounthBox>(row.box);
                MounthBox& box = kept ? *kept : BuildMounthBox(parent);
                box.Setup(mount, mount->mountRarity, amount,
                          MountPanelManager::GetMountRarityColor(mount->mountRarity));
                row.box = box.node();
            }
            break;
        case GachaGrandPrizeItemType::PetCard:
            if (const PetData* pet = PetOf(prize)) {
                PetBox* kept = Kept<PetBox>(row.box);
                PetBox& box = kept ? *kept : BuildPetBox(parent);
                box.Setup(pet, pet->rarity, amount, PetsPanelManager::GetPetRarityColor(pet->rarity));
                row.box = box.node();
            }
            break;
        case GachaGrandPrizeItemType::Gear:
            if (const GearData* gear = GearOf(prize)) {
                GearBox* kept = Kept<GearBox>(row.box);
                GearBox& box = kept ? *kept : BuildGearBox(parent);
                box.Setup(gear, prize.GearRarity);
                row.box = box.node();
            }
            break;
        default:
            if (prize.RewardItem) {
                InventoryItemBox* kept = Kept<InventoryItemBox>(row.box);
                InventoryItemBox& box = kept ? *kept : BuildInventoryItemBox(parent, 120);
                box.Setup(*prize.RewardItem, static_cast<float>(amount));
                row.box = box.node();
            }
    }
    row.boxKind = row.box ? kind : -1;
}

void GachaGrandPrizePanelManager::RefreshItems() {
    const int prizes = _grandPrizeConfig ? Count(_grandPrizeConfig->gachaGrandPrizes) : 0;
    while (Count(_items) < prizes) {
        const int index = Count(_items);
        Row row{.view = BuildGrowthShopRowView(*view_.prizes->content)};
        kit::Named("GrandPrize", *row.view.node);
        row.view.lockGo->SetActive(false);
        row.view.buyButton->onClickBound.Add(this, [this, index] { TryPurchase(index); });
        _items.push_back(row);
    }
    for (int i = 0; i < Count(_items); ++i) {
        _items[i].view.node->SetActive(i < prizes);
        if (i >= prizes) continue;
        const GachaGrandPrize& prize = _grandPrizeConfig->gachaGrandPrizes[i];
        SetupBox(i, prize);
        _items[i].view.nameText->SetText(NameOf(prize));
        _items[i].view.buyButton->SetText(GachaGrandPrizes::PriceText(prize));
    }
    RefreshAffordability();
}

void GachaGrandPrizePanelManager::RefreshAffordability() {
    const Ref<GachaGrandPrizeDataManager> data = Data();
    const int prizes = _grandPrizeConfig ? std::min(Count(_grandPrizeConfig->gachaGrandPrizes), Count(_items)) : 0;
    for (int i = 0; i < prizes; ++i) {
        const GachaGrandPrize& prize = _grandPrizeConfig->gachaGrandPrizes[i];
        _items[i].view.amountText->SetText(
            GachaGrandPrizes::LimitText(prize, data ? data->GetRemainingCount(i) : prize.PurchaseLimit));
        _items[i].view.buyButton->interactable = CanPurchase(i, &prize) && CanGrant(prize);
    }
}

void GachaGrandPrizePanelManager::OpenPanel() {
    if (week_.IsOpen()) return;
    Init(week_.config, week_.weekIndex, _grandPrizeConfig);
    week_.Open(view_.side, CurrencyType::GachaCoin);
    view_.prizes->ScrollToTop();
    GameManager& game = *GameManager::Instance();
    game.OnSecondsTick.Remove(this, &GachaGrandPrizePanelManager::HandleOnSecondsTick);
    game.OnSecondsTick.Add(this, &GachaGrandPrizePanelManager::HandleOnSecondsTick);
    game.OnCurrencyCountChanged.Remove(this, &GachaGrandPrizePanelManager::RefreshAffordability);
    game.OnCurrencyCountChanged.Add(this, &GachaGrandPrizePanelManager::RefreshAffordability);
}

void GachaGrandPrizePanelManager::ClosePanel() {
    if (!week_.Close(view_.side)) return;
    GameManager& game = *GameManager::Instance();
    game.OnSecondsTick.Remove(this, &GachaGrandPrizePanelManager::HandleOnSecondsTick);
    game.OnCurrencyCountChanged.Remove(this, &GachaGrandPrizePanelManager::RefreshAffordability);
}

void GachaGrandPrizePanelManager::HandleOnSecondsTick() { week_.ShowEndTime(view_.side); }

void GachaGrandPrizePanelManager::TryPurchase(int index) {
    if (!_grandPrizeConfig || !HasIndex(_grandPrizeConfig->gachaGrandPrizes, index)) return;
    const GachaGrandPrize& prize = _grandPrizeConfig->gachaGrandPrizes[index];
    // What cannot be handed over costs nothing.
    if (!CanPurchase(index, &prize) || !CanGrant(prize)) return;
    const int price = std::max(0, prize.PriceCount);
    if (price >= 1) CurrencyManager::Instance()->SpendCurrency(prize.PriceCurrencyType, price, PurchaseSource);
    Grant(prize);
    if (const Ref<GachaGrandPrizeDataManager> data = Data()) data->RegisterPurchase(index, true);
    RefreshAffordability();
    if (const auto draws = GachaPanelManager::Instance()) draws->RefreshGrandPrizeExclamationMark();
    GameManager::Instance()->OnGachaPrizePurchased.Invoke();
    Analytics::Event("gacha_grand_prize_purchased", AnalyticsLevel(),
                     {{"item_type", std::string(EnumName(prize.gachaGrandPrizeItemType))},
                      {"item_name", NameOf(prize)},
                      {"price", price},
                      {"event_type", week_.config ? std::string(EnumName(week_.config->EventType)) : "Unknown"}});
}

void GachaGrandPrizePanelManager::Grant(const GachaGrandPrize& prize) {
    const Ref<RewardsPanel> rewards = RewardsPanel::Instance();
    const int amount = prize.GetItemRewardAmount();
    switch (prize.gachaGrandPrizeItemType) {
        case GachaGrandPrizeItemType::MountCard: {
            MountSaveLoad& save = *MountSaveLoad::Instance();
            save.data.mountSaves[prize.MountData].mountCardCount =
                SaturatingAdd(save.data.mountSaves[prize.MountData].mountCardCount, amount);
            save.SaveAll();
            if (rewards)
                rewards->DisplayReward({.kind = GrantKind::MountCard, .id = prize.MountData, .amount = amount});
            return;
        }
        case GachaGrandPrizeItemType::PetCard: {
            const PetData* pet = PetOf(prize);
            PetCardsManager::Instance()->AddPetCards(pet->petID, amount);
            if (rewards) rewards->DisplayReward({.kind = GrantKind::PetCard, .id = pet->petID, .amount = amount});
            return;
        }
        case GachaGrandPrizeItemType::Gear:
            GearPanel::Instance()->AddGear({.gearRarity = prize.GearRarity, .gearID = prize.GearData});
            if (rewards) rewards->DisplayReward(GrantedItem::Gear(prize.GearData, prize.GearRarity));
            return;
        case GachaGrandPrizeItemType::Energy: GachaUi::Give(CurrencyType::Energy, amount, PurchaseSource); break;
        case GachaGrandPrizeItemType::Gem: GachaUi::Give(CurrencyType::Gems, amount, PurchaseSource); break;
        case GachaGrandPrizeItemType::EpicChestKey: GachaUi::Give(*prize.RewardItem, amount, PurchaseSource); break;
    }
    if (rewards) rewards->DisplayReward(GrantedItem::Of(*prize.RewardItem, amount));
}

}  // namespace qs
