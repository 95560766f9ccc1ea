/*
 * A drop source for money, or for race coins in race mode. The base class decides when something
 * drops; the overrides here choose the text, the piece and the payment. Just the first counted
 * drops bring income, while the rest go through `AddNothing`, which reports an amount of 0 under
 * the name of its source.
 */
#include "game/run/pickups/money_source.h"

#include <fmt/format.h>

#include "game/core/currency/currency_manager.h"
#include "game/core/events/events.h"
#include "game/core/events/progression_events.h"
#include "game/core/game_mode.h"
#include "game/run/levels/upgrade_type.h"
#include "game/run/pickups/pickup_pool.h"
#include "game/ui/kit/text_sprite.h"

namespace qs {
namespace {

/// Later drops, duplicates and the break reward are only for show.
constexpr int PayingDrops = 9;
// A reward of 50 shows 50 in the text but throws 10 pieces.
constexpr int MostPiecesAtBreak = 10;

/// Listeners hear of a drop that pays nothing all the same.
void AddNothing(const std::string& source) {
    CurrencyManager::Instance()->AddCurrency(InRaceMode() ? CurrencyType::RaceCoin : CurrencyType::Money, 0, source);
}

}  // namespace

MoneySource::MoneySource()
    : DropSource({.capacity = UpgradeType::MoneyCapacity,
                  .breakReward = UpgradeType::MoneyBreakReward,
                  .duplicateChance = UpgradeType::DoubleMoneyChance}) {}

void MoneySource::Start() {
    DropSource::Start();
    TheEvents<ProgressionEvents>().OnDoubleMoneyChanceSet.Add(this, &MoneySource::SetDuplicateChance);
}

// Gives names such as "road/money_0" or "road/race_coins_0".
std::string MoneySource::StageModel(int stage) const {
    return fmt::format("road/{}_{}", InRaceMode() ? "race_coins" : "money", stage);
}

void MoneySource::DropDiamond(bool isDuplicate) {
    if (isDuplicate) {
        ShowText("x2", Color::Green, 1);
        AddNothing("money_double_drop");
    } else if (DroppedCount() <= PayingDrops) {
        CurrencyManager::Instance()->AddBaseIncome("money_source");
    } else {
        AddNothing("money_source");
    }
    // In a race a duplicate looks like any other coin, as the blue piece is money.
    Scatter(isDuplicate && !InRaceMode() ? PickupKind::BlueMoney : IncomePickup());
}

void MoneySource::GiveBreakReward(int breakReward) {
    ShowText(
        fmt::format("BROKEN!\n{}{}", SpriteTag(InRaceMode() ? TextSprite::RaceCoin : TextSprite::Money), breakReward),
        Color::Green, 2);
    AddNothing("money_break_reward");
    for (int i = 0; i < std::min(breakReward, MostPiecesAtBreak); ++i) Scatter(IncomePickup());
}

}  // namespace qs
