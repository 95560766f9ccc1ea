/*
 * Runs the purchase of the pre-run upgrades: it loads the levels, builds the price tables, paints
 * the cards and takes the payment. The row and its click handlers are built first, and Init then
 * loads levels and prices; until then the painting methods return early because the price lists
 * are empty. Currency changes repaint the affordability, while a changed discount rebuilds the
 * prices. Levels live in the buttons and are written to the gameplay save at each upgrade. A
 * card's index links it to its configured factors and to the formula behind its value text.
 */
#include "game/progression/incremental/incremental_manager.h"

#include <fmt/format.h>

#include "game/core/currency/currency_manager.h"
#include "game/core/events/currency_events.h"
#include "game/core/events/events.h"
#include "game/core/events/progression_events.h"
#include "game/core/flow/level_manager.h"
#include "game/core/game_config.h"
#include "game/core/game_mode.h"
#include "game/core/util/texts.h"
#include "game/persistence/gameplay_save_scope_storage.h"
#include "game/persistence/saved_keys.h"
#include "game/progression/eras/chapter_manager.h"
#include "game/progression/evolve/evolve_manager.h"
#include "game/progression/incremental/incremental_button.h"
#include "game/progression/incremental/incremental_prices.h"
#include "game/progression/upgrades/chapter_upgrades_manager.h"
#include "game/ui/audio/haptics.h"
#include "game/ui/guidance/dialogue_box_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/kit/text_sprite.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {
namespace {

using Extentions::ToStringShortenedNumber;

constexpr int PurchasesPerProgressiveLevel = 3;

/// What an upgrade is worth at a level.
std::string ValueText(int incrementalIndex, int level) {
    switch (incrementalIndex) {
        case IncrementalManager::EvolveIndex:
            return ToStringShortenedNumber(EvolveManager::Instance()->GetStartValue(level), "0");
        case IncrementalManager::IncomeIndex:
            return IncrementalManager::GetActiveCurrencySpriteTag() +
                   ToStringShortenedNumber(CurrencyManager::Instance()->CalculateBaseIncome(level), "0");
        default: return "?";
    }
}

}  // namespace

// Levels are loaded before the prices are set, because setting them also repaints the cards, and
// both the price and the value shown depend on the level. Scaling to zero at level 0 hides the row
// but leaves its node active.
void IncrementalManager::Init() {
    if (LevelManager::Instance()->levelNo == 0) node().SetScale(0);
    for (const auto& button : IncrementalButtons)
        button->IncrementalLevel = GameplaySaveScopeStorage::GetInt(button->LevelKey());
    SetIncrementalPriceMultiplier();

    TheEvents<CurrencyEvents>().OnCurrencyCountChanged.Add(this, &IncrementalManager::HandleAffordability);
    TheEvents<ProgressionEvents>().OnUpgradeDiscountSet.Add(this, &IncrementalManager::SetIncrementalPriceMultiplier);
}

CurrencyType IncrementalManager::GetActiveCurrencyType() {
    return InRaceMode() ? CurrencyType::RaceCoin : CurrencyType::Money;
}

std::string IncrementalManager::GetActiveCurrencySpriteTag() {
    return SpriteTag(GetActiveCurrencyType() == CurrencyType::RaceCoin ? TextSprite::RaceCoin : TextSprite::Money);
}

void IncrementalManager::SetIncrementalPriceMultiplier() {
    // The discount is stored first, since the price table, the discount tag and the colour of an
    // affordable price are all derived from it.
    discountAmount = SaturateToInt(ChapterUpgradesManager::Instance()->GetUpgradeValue(UpgradeType::UpgradeDiscount));
    FillPrices();
    RefreshCurrencyPresentation();
}

void IncrementalManager::FillPrices() {
    const GameConfig& config = Config();
    const ChapterData* era = ChapterManager::Instance()->GetCurrentChapterData();
    for (int i = 0; i < Count(IncrementalButtons); ++i) {
        // A discount of 20 gives a factor of 0.8. Without chapter data the era factor is 1. The
        // configuration needs a multiplier for each button, as at() throws on a missing one.
        IncrementalButtons[i]->IncrementalPrices = MakeIncrementalPrices({
            .startValue = config.incrementalStartValue,
            .incrementStartValue = config.incrementalIncrementStartValue,
            .incrementPerLevelValue = config.incrementalIncrementPerLevelValue,
            .buttonFactor = config.incrementalPriceMultipliers.at(i),
            .discountFactor = 1 - discountAmount / 100.f,
            .eraFactor = era ? era->incrementalCostMultiplier : 1,
        });
    }
}

// Guards against events that arrive before Init. With an empty price list the level would count as
// maxed, and the card would show MAX. One empty list is enough to hold back all the cards.
bool IncrementalManager::HasPrices() const {
    return std::ranges::none_of(IncrementalButtons,
                                [](const auto& button) { return button->IncrementalPrices.empty(); });
}

void IncrementalManager::RefreshCurrencyPresentation() {
    HandleAffordability();
    for (int i = 0; i < Count(IncrementalButtons); ++i) HandleValueTexts(i);
}

void IncrementalManager::HandleValueTexts(int incrementalIndex) {
    if (!HasIndex(IncrementalButtons, incrementalIndex) || !HasPrices()) return;
    IncrementalButton& button = *IncrementalButtons[incrementalIndex];
    // Stored levels start at 0 and shown ones at 1, so this number serves both as the next level
    // for the value text and as the label: stored level 4 reads Lv.5.
    const int nextLevel = SaturatingAdd(button.IncrementalLevel, 1);
    button.IncrementalCurrentValueText->SetText(ValueText(incrementalIndex, button.IncrementalLevel));
    button.IncrementalNextValueText->SetText(ValueText(incrementalIndex, nextLevel));
    button.SetDiscountText(discountAmount);
    button.card.priceText->SetText(
        button.IsMaxed() ? "MAX" : GetActiveCurrencySpriteTag() + ToStringShortenedNumber(button.GetPrice()));
    button.card.levelText->SetText(fmt::format("Lv.{}", nextLevel));
}

// Compares the balance with each card's current price and repaints the buttons, but not the values
// or price figures; those belong to HandleValueTexts. A discount turns affordable prices green.
void IncrementalManager::HandleAffordability() {
    if (!HasPrices()) return;
    CurrencyManager& currencies = *CurrencyManager::Instance();
    const int balance = currencies.GetCurrencyCount(GetActiveCurrencyType());
    const Color affordableColor = discountAmount == 0 ? Color::White : Color::Green;
    for (const auto& button : IncrementalButtons)
        button->ShowAffordability(balance >= button->GetPrice(), affordableColor);
    // A negative balance is written back as zero, after the cards have been painted with it.
    if (balance < 0) currencies.SetCurrencyCount(GetActiveCurrencyType(), 0);
}

void IncrementalManager::PurchaseIncremental(int incrementalIndex) {
    const IncrementalButton& button = *IncrementalButtons.at(incrementalIndex);
    // With 250 prices this stops at level 249, whose price is the last in the table.
    if (button.IsMaxed()) return;
    CurrencyManager& currencies = *CurrencyManager::Instance();
    // Taken before the upgrade, because raising the level makes GetPrice return the next level's
    // price.
    const int price = button.GetPrice();
    if (currencies.GetCurrencyCount(GetActiveCurrencyType()) < price) {
        // The tap came from a card that still looked affordable, so bring the cards up to date
        // before telling the player.
        HandleAffordability();
        return Toast("You don't have enough " + GetActiveCurrencySpriteTag());
    }

    // A progressive upgrade charges the full price of the current level at each purchase, not a
    // third of it. The upgrade itself does not refresh the affordability; that follows from
    // OnCurrencyCountChanged.
    if (Config().isProgresive.at(incrementalIndex)) {
        UpgradeProgress(incrementalIndex);
    } else {
        UpgradeIncremental(incrementalIndex, 1);
    }
    currencies.SpendCurrency(GetActiveCurrencyType(), price, button.IncrementalName + "IncrementalPurchase");
}

// The count is saved under its own key, apart from the level. From a saved 1, a purchase stores 2
// and leaves the level alone; the next one reaches 3, raises the level and stores 0.
void IncrementalManager::UpgradeProgress(int index) {
    const std::string key = IncrementalButtons.at(index)->ProgressionKey();
    const int purchases = SaturatingAdd(GameplaySaveScopeStorage::GetInt(key), 1);
    const bool gainsLevel = purchases >= PurchasesPerProgressiveLevel;
    if (gainsLevel) UpgradeIncremental(index, 1);
    GameplaySaveScopeStorage::SetInt(key, gainsLevel ? 0 : purchases);
}

// Checks neither the balance nor the top level, which is the caller's job, as in
// PurchaseIncremental. The new level is in the button and in the save before the events go out, so
// listeners that read either one find the new value.
void IncrementalManager::UpgradeIncremental(int incrementalIndex, int incrementCount) {
    IncrementalButton& button = *IncrementalButtons.at(incrementalIndex);
    button.IncrementalLevel = SaturatingAdd(button.IncrementalLevel, incrementCount);
    HandleValueTexts(incrementalIndex);
    GameplaySaveScopeStorage::SetInt(button.LevelKey(), button.IncrementalLevel);
    Haptics::Medium();
    button.PlayArrowAnimation();

    ProgressionEvents& events = TheEvents<ProgressionEvents>();
    events.OnIncrementalUpgraded.Invoke();
    if (incrementalIndex == EvolveIndex) events.OnEvolveUpgraded.Invoke();
    if (incrementalIndex == IncomeIndex) events.OnIncomeUpgraded.Invoke();
}

// Sets the levels in memory to zero and deletes the keys of the race scope alone, leaving other
// scopes' saved levels in place. The price tables are kept, and the refresh shows their first
// entries again.
void IncrementalManager::ResetForRaceEra() {
    for (const auto& button : IncrementalButtons) {
        button->IncrementalLevel = 0;
        GameplaySaveScopeStorage::DeleteKey(button->LevelKey(), GameplaySaveScope::RaceEvent);
        GameplaySaveScopeStorage::DeleteKey(button->ProgressionKey(), GameplaySaveScope::RaceEvent);
    }
    RefreshCurrencyPresentation();
}

void BuildIncrementals() {
    Node& row = kit::Area(UIManager::Instance()->preGamePanel, "Incrementals");
    auto& manager = row.Add<IncrementalManager>();
    // The order must match EvolveIndex and IncomeIndex as well as the configured lists, since the
    // position is the index used everywhere else. The names become the stems of the save keys, so
    // renaming a card would lose its saved level.
    manager.IncrementalButtons = {
        BuildIncrementalButton(row, PreRunCardSlot::Left, "Evolve", "🧬", Theme::Purple),
        BuildIncrementalButton(row, PreRunCardSlot::Right, "Income", "💰", Theme::Blue),
    };
    for (int i = 0; i < Count(manager.IncrementalButtons); ++i) {
        // The index is captured by value, because the loop variable is gone by the time of a
        // click.
        manager.IncrementalButtons[i]->card.button->onClickBound.Add(manager,
                                                                     [&manager, i] { manager.PurchaseIncremental(i); });
    }
    // This can fire before Init has filled the prices; HandleValueTexts then returns without
    // painting. The income card alone is repainted, as its value comes from the base income.
    if (const auto currencies = CurrencyManager::Instance()) {
        currencies->OnPrestigeCardIncomeApplied.Add(
            manager, [&manager] { manager.HandleValueTexts(IncrementalManager::IncomeIndex); });
    }
}

namespace {

// These strings must equal what LevelKey and ProgressionKey build from the card names, for
// instance Income plus Level. The levels are carried, while the progress towards the next level
// stays on the device.
const SavedKey SavedKeys[] = {
    SavedKey::Carried({"IncomeLevel", "IncomeLevel", 0}),
    SavedKey::Carried({"EvolveLevel", "EvolveLevel", 0}),
    SavedKey::DeviceOnly("IncomeProgression"),
    SavedKey::DeviceOnly("EvolveProgression"),
};

}  // namespace

}  // namespace qs
