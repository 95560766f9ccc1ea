/*
 * Carries out the changes to the player's heroes: it equips them, unlocks them and buys steps of
 * their tracks, then saves and tells the rest of the game through events. InitData must come
 * first, as it loads the slots, caches the era and the pass, and creates the saved records that
 * later calls index. The page is made on demand by InitUI, which runs InitData itself. Balances
 * stay with the currency manager and hero records with the data handler, while this class holds
 * only the slots and a few flags.
 */
#include "game/heroes/collection/heroes_panel.h"

#include "game/core/currency/currency_manager.h"
#include "game/core/events/currency_events.h"
#include "game/core/events/events.h"
#include "game/core/events/hero_events.h"
#include "game/core/events/progression_events.h"
#include "game/core/flow/level_manager.h"
#include "game/core/game_config.h"
#include "game/core/game_mode.h"
#include "game/heroes/cards/hero_card_animate_controller.h"
#include "game/heroes/collection/hero_data.h"
#include "game/heroes/collection/hero_queries.h"
#include "game/heroes/collection/hero_save_data.h"
#include "game/heroes/page/hero_page.h"
#include "game/heroes/page/hero_tutorial.h"
#include "game/heroes/track/track_rules.h"
#include "game/persistence/data_handler.h"
#include "game/run/levels/run_progress.h"
#include "game/ui/currency/ui_collectable.h"
#include "game/ui/navigation/shop_link.h"
#include "services/publisher/analytics.h"

namespace qs {
namespace {

void Spend(CurrencyType type, int count, const std::string& source) {
    CurrencyManager::Instance()->SpendCurrency(type, count, source);
}

void SaveHeroCards() { DataHandler::SaveData(*DataHandler::GetData<HeroCardDataSO>()); }

// A saved index outside the roster, such as one left from a longer roster, becomes an empty slot,
// so slot holders can be looked up without a null result.
int RosterIndexOrEmpty(int index) { return GetRosterHero(index) ? index : EquipSlots::Empty; }

}  // namespace

void HeroesPanel::InitData() {
    // The flag is set before the work, so a repeated call returns at once and the listeners below
    // are added only once.
    if (std::exchange(isDataInitialized, true)) return;
    LoadSlots();
    haveBattlePass = TheShop().isBattlePassPurchased();
    currentEraIndex = CurrentEraIndex();
    // Later calls reach records with a throwing lookup, so each roster hero needs its records
    // before any unlock or upgrade.
    FillHeroRecords();

    TheEvents<CurrencyEvents>().OnCurrencyCountChangedByType.Add(this,
                                                                 &HeroesPanel::HandleOnCurrencyCountChangedByType);
    TheEvents<CurrencyEvents>().OnBattlePassPurchased.Add(this, &HeroesPanel::HandleOnBattlePassPurchased);
    if (currentEraIndex == HeroTutorialEra && UsesNormalMetaSystems(CurrentGameMode())) {
        TheEvents<ProgressionEvents>().OnChapterUnlocksSequenceFinished.Add(this, [this] {
            TheEvents<ProgressionEvents>().OnChapterUnlocksSequenceFinished.RemoveAll(this);
            StartRoutine(PlayHeroTutorial());
        });
    }
}

void HeroesPanel::InitUI() {
    if (page_) return;
    InitData();
    page_ = node().Add<HeroPage>();
    CheckSecondSlotHaveBattlePass();
    page_->Build();
}

void HeroesPanel::OpenPanel() {
    if (!UsesNormalMetaSystems(CurrentGameMode())) return;
    InitUI();
    page_->Show();
    isPanelOpen = true;
    // The count is cleared as it is read, so closing and reopening the page does not play the same
    // gain again.
    if (const int gained = std::exchange(heroUnlockCardCount, 0); gained > 0)
        HeroCardAnimateController::Instance()->AnimateCurrentlyUnlocking(gained);
    UICollectable::Instance()->SetCurrencyLabels({CurrencyType::Gems, CurrencyType::HeroToken, CurrencyType::Scroll},
                                                 LayoutAxisType::Horizontal);
}

void HeroesPanel::ClosePanel() {
    // The flag is set only after the page exists, so testing it also guards the pointer. Closing
    // twice hides once.
    if (std::exchange(isPanelOpen, false)) page_->Hide();
}

void HeroesPanel::HandleOnCurrencyCountChangedByType(CurrencyType type, int amount) {
    // Replaces the count instead of adding to it: changes of 3 and then 5 before the page opens
    // leave 5. A last change of zero or less means no animation.
    if (type == CurrencyType::HeroUnlockCard) heroUnlockCardCount = amount;
}

const HeroData* HeroesPanel::GetCurrentHero() const { return page_ ? page_->GetCurrentHero() : GetEquippedHeroData(); }

// Slots

const HeroData* HeroesPanel::GetEquippedHeroData() const { return GetRosterHero(slots_.first); }

const HeroData* HeroesPanel::GetSecondEquippedHeroData() const { return GetRosterHero(slots_.second); }

void HeroesPanel::LoadSlots() {
    const auto& saved = *DataHandler::GetData<SelectedHeroDataSO>();
    slots_ = {RosterIndexOrEmpty(saved.SelectedHeroID), RosterIndexOrEmpty(saved.SecondSelectedHeroID)};
}

void HeroesPanel::SaveSlots() const {
    auto& saved = *DataHandler::GetData<SelectedHeroDataSO>();
    // Empty slots need no translation, because EquipSlots::Empty and SelectedHeroDataSO::NoHero
    // are both -1. The two constants have to stay equal.
    saved.SelectedHeroID = slots_.first;
    saved.SecondSelectedHeroID = slots_.second;
    DataHandler::SaveData(saved);
}

void HeroesPanel::Equip(EquipSlot slot, int heroID) {
    if (!GetRosterHero(heroID) || !slots_.Accepts(slot, heroID)) return;
    // Kept to find out which slots really changed, since equipping a hero from the other slot
    // swaps both. From {2, 5}, putting 5 first gives {5, 2}, and both events fire.
    const EquipSlots before = slots_;
    slots_.Equip(slot, heroID);
    // Saved before the events, so a listener that reads the saved slots sees the new pair.
    SaveSlots();
    HeroEvents& events = TheEvents<HeroEvents>();
    // The first slot cannot be empty here: an accepted change either puts a roster hero in it or
    // swaps one in.
    if (slots_.first != before.first) events.OnHeroEquipped.Invoke(*GetEquippedHeroData());
    // A second slot that ends up empty raises no event, hence the null test.
    if (const HeroData* second = GetSecondEquippedHeroData(); second && slots_.second != before.second)
        events.OnSecondHeroEquipped.Invoke(*second);
}

void HeroesPanel::CheckSecondSlotHaveBattlePass() {
    // With the pass the slot is not touched. Without it the exchange empties the slot and reports
    // what was there, so the save is written only if a hero was removed.
    if (!haveBattlePass && std::exchange(slots_.second, EquipSlots::Empty) != EquipSlots::Empty) SaveSlots();
    if (page_) page_->ShowSlots();
}

void HeroesPanel::HandleOnBattlePassPurchased() {
    haveBattlePass = true;
    if (!GetRosterHero(PassHeroIndex)) return;
    // Decided before the record changes: a hero that the player already owns gains only the slot.
    const HeroGrant grant = GrantWithPass(GetHeroCardRecord(PassHeroIndex).isUnlocked);
    MarkUnlocked(PassHeroIndex);
    // The pass may be bought before the page was ever opened, and the presentation below needs it.
    InitUI();
    // If the pass hero already stands first, the two slots swap: {1, 4} becomes {4, 1}. With no
    // other hero equipped the slot refuses it, and the slots stay as they were.
    Equip(EquipSlot::Second, PassHeroIndex);
    page_->PresentUnlocked(PassHeroIndex, grant);
}

// Unlocking

UnlockOrder HeroesPanel::Order() const {
    return {Config().heroDatas.Rows(), DataHandler::GetData<HeroCardDataSO>()->HeroCards, currentEraIndex};
}

bool HeroesPanel::TryUnlock(const HeroData& hero, UnlockPrice price) {
    // No gems in the price means that cards alone pay for the hero; otherwise gems and cards are
    // both taken. The sources passed along keep the two ways apart.
    if (price.gems == 0) {
        if (Balance(CurrencyType::HeroUnlockCard) < price.cards) return false;
        Spend(CurrencyType::HeroUnlockCard, price.cards, "unlock_hero_spend_heroUnlockCard");
    } else {
        if (Balance(CurrencyType::Gems) < price.gems) return false;
        Spend(CurrencyType::Gems, price.gems, "buy_hero_spend_gems");
        Spend(CurrencyType::HeroUnlockCard, price.cards, "buy_hero_spend_heroUnlockCards");
    }
    MarkUnlocked(hero.ID);
    return true;
}

void HeroesPanel::MarkUnlocked(int heroID) {
    GetHeroCardRecord(heroID).isUnlocked = true;
    SaveHeroCards();
}

// Upgrading

bool HeroesPanel::IsTrainable(const HeroData& hero) const {
    // The era counts only for heroes that use it. In era 1, a hero with EraIndex 2 is held back if
    // isUseEraIndex is set, and trainable if not.
    return !hero.isComingSoon && !(hero.isUseEraIndex && currentEraIndex < hero.EraIndex);
}

bool HeroesPanel::CanUpgrade(const HeroData& hero) const {
    // Progress is the number of steps bought and so also the index of the next one. When that step
    // has no cost, the upgrade is refused.
    const auto cost = CostOfStep(hero, GetHeroProgress(hero));
    return IsTrainable(hero) && cost &&
           cost->IsCoveredBy(Balance(CurrencyType::Scroll), Balance(CurrencyType::HeroToken));
}

bool HeroesPanel::TryUpgrade(const HeroData& hero) {
    if (!CanUpgrade(hero)) return false;
    // Taken before the record changes, because the cost, the marker test and the new progress all
    // refer to this step. At progress 3 it buys the step at index 3 and stores 4.
    const int step = GetHeroProgress(hero);
    const StepCost cost = *CostOfStep(hero, step);
    Spend(CurrencyType::Scroll, SaturateToInt(cost.scrolls), "Upgrade_Hero_Card_Spend_Scroll");
    Spend(CurrencyType::HeroToken, SaturateToInt(cost.tokens), "Upgrade_Hero_Card_Spend_HeroToken");
    ReportUpgrade(hero.ID, step + 1);

    const bool isLevelUp = hero.ScrollSkillDatas[step].IsLevelMarker;
    HeroCardStruct& record = GetHeroCardRecord(hero.ID);
    record.ProgressLevel = step + 1;
    // The level counts markers, not steps, so an ordinary step leaves it alone. Reading it through
    // the query floors a negative saved level at 0 before adding one.
    if (isLevelUp) record.HeroLevel = SaturatingAdd(GetHeroLevel(hero), 1);
    SaveHeroCards();
    // Both events follow the save, so listeners that query the hero get the new progress and
    // level. A level-up is announced before the step itself.
    if (isLevelUp) TheEvents<HeroEvents>().OnHeroLeveledUp.Invoke();
    TheEvents<HeroEvents>().OnHeroSkillUpgraded.Invoke(step + 1);
    return true;
}

void HeroesPanel::ReportUpgrade(int heroID, int progress) const {
    // The era is reported counting from one, while the hero keeps its roster index from zero.
    Analytics::Event("hero_upgrade_made", AnalyticsLevel(),
                     {{"era_index", currentEraIndex + 1}, {"hero_index", heroID}, {"upgrade_level", progress}});
}

std::vector<int> HeroesPanel::CheckAvailableUpgradeHeroes() const {
    std::vector<int> available;
    for (const HeroData& hero : Config().heroDatas) {
        const auto cost = CostOfStep(hero, GetHeroProgress(hero));
        // Looser than CanUpgrade in price, as tokens are ignored, but stricter on era, which here
        // applies even to heroes that do not set isUseEraIndex.
        if (cost && cost->scrolls <= static_cast<float>(Balance(CurrencyType::Scroll)) &&
            hero.EraIndex <= currentEraIndex)
            available.push_back(hero.ID);
    }
    return available;
}

}  // namespace qs
