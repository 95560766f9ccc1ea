/*
 * Sells and opens the Rare and Epic chests. Keys, gems, an advert and the daily free claim are
 * four ways in, and they meet in OpenChest, which raises the stored count, rolls, grants the
 * rewards and hands them to the opening panel. Init must run first, as it loads the counts and the
 * gear pool. The methods that refresh the shop section return early until BindSection has supplied
 * one, so currency events may arrive before the shop exists.
 */
#include "game/equipment/chests/chest_manager.h"

#include <fmt/format.h>

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/storage/record.h"
#include "game/ads/ad_manager.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/events/app_events.h"
#include "game/core/events/currency_events.h"
#include "game/core/events/equipment_events.h"
#include "game/core/events/events.h"
#include "game/core/flow/level_manager.h"
#include "game/core/game_config.h"
#include "game/core/time/server_day.h"
#include "game/core/time/time_manager.h"
#include "game/core/util/texts.h"
#include "game/equipment/chests/chest_opening_panel.h"
#include "game/equipment/chests/drop_chances_panel.h"
#include "game/equipment/gear/gear_manager.h"
#include "game/persistence/saved_keys.h"
#include "game/run/levels/run_progress.h"
#include "game/ui/kit/kit.h"
#include "game/ui/navigation/shop_link.h"
#include "game/ui/rewards/grants.h"
#include "game/ui/screens/ui_manager.h"
#include "services/publisher/analytics.h"

namespace qs {
namespace {

// The cloud copy has never carried the chests.
const SavedKey SavedKeys[] = {SavedKey::DeviceOnly(ChestManager::CHEST_SAVE_DATA_KEY),
                              SavedKey::DeviceOnlyFamily("ChestOpenCount_")};

// The enum's name is part of the stored key, for example ChestOpenCount_Epic, so renaming a chest
// type would lose its count. The prefix must match the family registered above.
std::string OpenCountKey(ChestType chestType) { return fmt::format("ChestOpenCount_{}", EnumName(chestType)); }

// Any type but Epic falls to the Rare side, here and in the two helpers below, so a new chest type
// would share the Rare chest's key, source and advert.
CurrencyType KeyOf(ChestType chestType) {
    return chestType == ChestType::Epic ? CurrencyType::EpicChestKey : CurrencyType::RareChestKey;
}

std::string SourceOf(ChestType chestType) {
    return chestType == ChestType::Epic ? "epic_chest_open" : "rare_chest_open";
}

RewardedAdType AdTypeOf(ChestType chestType) {
    return chestType == ChestType::Epic ? RewardedAdType::OpenEpicChest : RewardedAdType::OpenRareChest;
}

/// Before it the section lies under a padlock.
constexpr int GearChestsEraIndex = 2;

}  // namespace

void ChestManager::Init() {
    for (const ChestConfig& config : Config().chestConfigs) {
        openCounts[config.chestType] = Prefs::GetInt(OpenCountKey(config.chestType));
    }
    // Cleared first so that a second Init does not list each piece twice.
    gearDatas.clear();
    for (const GearData& gear : Config().gearDatas) {
        // Config order is kept, and GiveRewards relies on it: the overridden opening gives index
        // 1, the second piece that is not S-tier.
        if (!gear.isSTier) gearDatas.push_back(ConfigRow<GearData>::Of(&GameConfig::gearDatas, &gear));
    }
    LoadChestData();
    // Has to follow the load: the day check works on the stored date, and loading afterwards would
    // overwrite its result.
    CheckAndUpdateDailyFreeChest();
    CurrencyEvents& events = TheEvents<CurrencyEvents>();
    events.OnCurrencyCountChanged.Add(this, &ChestManager::HandleAffordability);
    events.OnShopPanelOpenStateChanged.Add(this, &ChestManager::OnShopPanelOpenStateChanged);
}

void ChestManager::BindSection(const ChestSectionView& section) {
    section_ = section;
    section_.rare.purchaseButton->onClickBound.Add(this, &ChestManager::HandleOnRareChestPurchaseButtonClicked);
    section_.epic.purchaseButton->onClickBound.Add(this, &ChestManager::HandleOnEpicChestPurchaseButtonClicked);
    section_.rare.rewardedAdButton->onClickBound.Add(this, &ChestManager::HandleOnRareChestRewardedAdButtonClicked);
    section_.epic.rewardedAdButton->onClickBound.Add(this, &ChestManager::HandleOnEpicChestRewardedAdButtonClicked);
    section_.rareFreeClaimButton->onClickBound.Add(this, &ChestManager::HandleOnRareFreeClaimButtonClicked);
    section_.rare.oddsButton->onClickBound.Add(this, [this] { OpenProbablitiesPanel(0); });
    section_.epic.oddsButton->onClickBound.Add(this, [this] { OpenProbablitiesPanel(1); });
    // Decided once, when the section is bound: at era index 1 the padlock shows, from 2 on it is
    // hidden.
    section_.lockedUI->SetActive(CurrentEraIndex() < GearChestsEraIndex);
    HandleAffordability();
    UpdateFreeChestUI();
    HandleRemainingGuaranteedTexts();
    // Countdowns start hidden; the seconds tick shows one when that chest's adverts are used up.
    for (const ChestType type : EnumValues<ChestType>()) section_.Card(type).freeCountDownText->node().SetActive(false);
}

void ChestManager::HandleAffordability() {
    if (!section_.node) return;
    for (const ChestConfig& config : Config().chestConfigs) {
        section_.Card(config.chestType)
            .gemText->SetText(PurchaseText(config.chestType, Balance(KeyOf(config.chestType)), config.gemCost));
    }
}

void ChestManager::HandleRemainingGuaranteedTexts() {
    if (!section_.node) return;
    for (const ChestType type : EnumValues<ChestType>()) {
        const ChestConfig* config = GetChestConfig(type);
        section_.Card(type).remainingGuaranteedText->SetText(config ? GuaranteeText(*config, GetChestOpenCount(type))
                                                                    : "");
    }
}

void ChestManager::HandleCountDownTexts() {
    if (!section_.node) return;
    const auto ads = AdManager::Instance();
    for (const ChestType type : EnumValues<ChestType>()) {
        const Ref<Text>& text = section_.Card(type).freeCountDownText;
        // With no AdManager the adverts don't count as spent, so the countdown stays hidden.
        const bool isSpent = ads && ads->GetRemainingAdCount(AdTypeOf(type)) <= 0;
        text->node().SetActive(isSpent);
        if (isSpent)
            text->SetText("FREE IN: " + Extentions::ToStringTime(TimeManager::GetRemainingSeconsToLocalMidnight()));
    }
}

void ChestManager::UpdateFreeChestUI() {
    if (!section_.node) return;
    // The free claim and the paid buttons replace each other on the Rare card: while the claim is
    // open, neither purchase nor advert is offered there. The Epic card is left alone.
    const bool isFree = !chestSaveData.freeClaimed;
    section_.rareFreeClaimButton->node().SetActive(isFree);
    section_.rare.purchaseButton->node().SetActive(!isFree);
    section_.rare.rewardedAdButton->node().SetActive(!isFree);
}

void ChestManager::OnShopPanelOpenStateChanged(bool isOpen) {
    AppEvents& events = TheEvents<AppEvents>();
    // Removed before it is added, so two open events in a row leave one subscription, and a close
    // event simply ends it.
    events.OnSecondsTick.Remove(this, &ChestManager::HandleCountDownTexts);
    if (isOpen) events.OnSecondsTick.Add(this, &ChestManager::HandleCountDownTexts);
}

void ChestManager::OpenProbablitiesPanel(int chestTypeIndex) {
    const ChestConfig* config = GetChestConfig(chestTypeIndex == 0 ? ChestType::Rare : ChestType::Epic);
    if (!config) return;
    if (!oddsPanel_) oddsPanel_ = Instantiate(BuildDropChancesPanel, *UIManager::Instance()->popupPanel);
    oddsPanel_->OpenPanel(*config);
}

void ChestManager::LoadChestData() {
    if (const auto stored = TryLoadRecord<ChestSaveData>(CHEST_SAVE_DATA_KEY)) {
        chestSaveData = *stored;
        return;
    }
    // With no stored record the free chest's day starts today, and the record is saved at once for
    // the next launch to find.
    chestSaveData = {.lastFreeChestResetDate = ServerToday()};
    SaveChestData();
}

void ChestManager::SaveChestData() const { SaveRecord(CHEST_SAVE_DATA_KEY, chestSaveData); }

void ChestManager::CheckAndUpdateDailyFreeChest() {
    if (chestSaveData.ResetIfNewDay(ServerToday())) SaveChestData();
}

ChestOpeningPanel& ChestManager::OpeningPanel() {
    if (!openingPanel_) openingPanel_ = Instantiate(BuildChestOpeningPanel, *UIManager::Instance()->popupPanel);
    return *openingPanel_;
}

const ChestConfig* ChestManager::GetChestConfig(ChestType chestType) const {
    return FindChestConfig(Config().chestConfigs.Rows(), chestType);
}

int ChestManager::GetChestOpenCount(ChestType chestType) const {
    return openCounts.contains(chestType) ? openCounts.at(chestType) : 0;
}

bool ChestManager::CanAffordChest(ChestType chestType) const {
    const ChestConfig* config = GetChestConfig(chestType);
    // One key is enough, while gems must cover the full price. A type without a config can't be
    // afforded, whatever the balances.
    return config && (Balance(CurrencyType::Gems) >= config->gemCost || Balance(KeyOf(chestType)) > 0);
}

void ChestManager::HandleOnPurchaseButtonClicked(ChestType chestType) {
    const ChestConfig* config = GetChestConfig(chestType);
    const int keys = Balance(KeyOf(chestType));
    // The config is checked before any key is spent, because OpenChest gives nothing for a type
    // that has none.
    if (config && keys > 0) {
        // The same count is spent and opened, so keys and chests stay in step.
        const int count = ChestsPerTap(keys, isChestOpeningOverriden);
        CurrencyManager::Instance()->SpendCurrency(KeyOf(chestType), count, SourceOf(chestType));
        OpenChest(chestType, count);
    } else if (CanAffordChest(chestType)) {
        // With no key left, CanAffordChest can be true here only through gems, so this branch
        // never charges gems while a key is held.
        OpenChestWithGems(chestType);
    } else {
        TheShop().openSection(ShopSectionType::GemsSection);
    }
}

void ChestManager::OpenChestWithGems(ChestType chestType) {
    const ChestConfig* config = GetChestConfig(chestType);
    // Checked again because this method is public and can be reached without the purchase button's
    // test.
    if (!config || Balance(CurrencyType::Gems) < config->gemCost) return;
    CurrencyManager::Instance()->SpendCurrency(CurrencyType::Gems, config->gemCost, SourceOf(chestType));
    OpenChest(chestType, 1);
}

void ChestManager::HandleOnRewardedAdButtonClicked(ChestType chestType) {
    // The advert is the payment, so no currency is spent. The callback copies the chest type,
    // since it may run after this method has returned.
    AdManager::Instance()->ShowRewarded({this, [this, chestType] { OpenChest(chestType, 1); }}, {},
                                        AdTypeOf(chestType));
}

void ChestManager::HandleOnRareFreeClaimButtonClicked() {
    if (chestSaveData.freeClaimed) return;
    // Marked and saved before the chest is opened: a second tap stops at the check above, and an
    // interruption during the opening can't leave the claim unspent.
    chestSaveData = {.freeClaimed = true, .lastFreeChestResetDate = ServerToday()};
    SaveChestData();
    OpenChest(ChestType::Rare, 1);
    UpdateFreeChestUI();
}

// Takes no payment; the caller must have settled it. Rewards are granted before the animation
// starts, so what the player does with the panel doesn't change what was received.
void ChestManager::OpenChest(ChestType chestType, int openCount) {
    const ChestConfig* config = GetChestConfig(chestType);
    if (!config) return;
    EquipmentEvents& events = TheEvents<EquipmentEvents>();
    Analytics::Event(chestType == ChestType::Epic ? "epic_chest_opened" : "rare_chest_opened", AnalyticsLevel());
    (chestType == ChestType::Epic ? events.OnEpicChestOpened : events.OnRareChestOpened).Invoke(openCount);
    Log::Info("Opened {} chest. Open Count: {}", EnumName(chestType), openCount);

    std::vector<ChestRewardType> yields;
    for (int i = 0; i < openCount; ++i) {
        // A reference into the map, so the new value is stored in place; a type with no entry yet
        // starts from 0.
        int& count = openCounts[chestType];
        // Raised before the roll, so the roll sees the number of the chest being opened: from a
        // stored 9, opening 3 chests rolls with 10, 11 and 12. At the largest int the count stays
        // put instead of overflowing.
        count = SaturatingAdd(count, 1);
        Prefs::SetInt(OpenCountKey(chestType), count);
        Log::Info("{} Chest Open Count: {}", EnumName(chestType), count);
        // A chest may yield nothing and is still counted, so there can be fewer yields than chests
        // opened.
        if (const auto yield = OpeningYield(*config, count, Random::Value())) yields.push_back(*yield);
    }
    const std::vector<ChestOpeningEntry> entries = GiveRewards(yields, chestType);
    // Comes after the loop, when the counts behind the guarantee text are final.
    HandleRemainingGuaranteedTexts();
    OpeningPanel().AnimateChestOpening(entries, chestType);
}

std::vector<ChestOpeningEntry> ChestManager::GiveRewards(const std::vector<ChestRewardType>& yields,
                                                         ChestType chestType) {
    std::vector<ChestOpeningEntry> entries;
    if (isChestOpeningOverriden) {
        // The rolls are ignored here and one piece is given however many chests were opened,
        // though OpenChest has already counted them. A pool of fewer than two pieces gives an
        // empty list.
        if (Count(gearDatas) > 1) entries.push_back(GiveGear(*gearDatas[1], Rarity::Base));
        return entries;
    }
    for (const ChestRewardType yield : yields) {
        const bool isGear = yield != ChestRewardType::Item;
        // There is nothing to pick from an empty pool, so gear yields are dropped while item
        // yields are still granted.
        if (isGear && gearDatas.empty()) continue;
        // A yield that is not gear has no piece to name, so -1 stands in for the gear ID.
        const GrantedItem item = ChestRewardItem(yield, chestType, isGear ? Random::Pick(gearDatas)->gearID : -1);
        Grants::Give(item, "chest_opening");
        if (isGear) {
            // Built from the item just granted, not from the yield, so the panel shows exactly the
            // ID, rarity or amount the player received.
            entries.push_back(GearEntry{item.id, item.rarity});
        } else {
            entries.push_back(
                InventoryItemEntry::Of(CurrencyManager::GetInventoryItemByCurrencyType(item.Currency()), item.amount));
        }
    }
    return entries;
}

ChestOpeningEntry ChestManager::GiveGear(const GearData& gear, Rarity rarity) {
    // Goes straight to the GearManager, not through Grants as rolled rewards do.
    GearManager::Instance()->AddGear({rarity, gear.gearID});
    return GearEntry{gear.gearID, rarity};
}

}  // namespace qs
