/*
 * A drop source that pays in diamonds. The base class decides when a drop or the break happens;
 * the overrides here show the text, throw the pieces, notify listeners and add the currency.
 * Payment is made at once and does not wait for the pieces to reach the counter.
 */
#include "game/run/pickups/diamond_crystal.h"

#include <fmt/format.h>

#include "game/core/currency/currency_manager.h"
#include "game/core/events/currency_events.h"
#include "game/core/events/events.h"
#include "game/core/events/progression_events.h"
#include "game/run/levels/upgrade_type.h"
#include "game/ui/kit/text_sprite.h"

namespace qs {
namespace {

constexpr Color TextColor{0, 1, 1, 1};
/// Whatever reward the text shows, no more than this is paid.
constexpr int MostPaidAtBreak = 6;
// Limits the pieces thrown, independently of what is paid.
constexpr int MostPiecesAtBreak = 25;

}  // namespace

// The base class reads its numbers from these three upgrades, and reads them again when one of
// them is applied during the run.
DiamondCrystal::DiamondCrystal()
    : DropSource({.capacity = UpgradeType::DiamondCapacity,
                  .breakReward = UpgradeType::DiamondBreakReward,
                  .duplicateChance = UpgradeType::DoubleDiamondsChance}) {}

void DiamondCrystal::Start() {
    DropSource::Start();
    TheEvents<ProgressionEvents>().OnDoubleDiamondsChanceSet.Add(this, &DiamondCrystal::SetDuplicateChance);
}

// Stages 0 to 3 are asked for; at the last stage the base class hides the model instead.
std::string DiamondCrystal::StageModel(int stage) const { return fmt::format("road/crystal_{}", stage); }

// A duplicate comes on top of the ordinary drop and pays 1 as well, so a doubled drop brings 2
// diamonds.
void DiamondCrystal::DropDiamond(bool isDuplicate) {
    if (isDuplicate) ShowText("x2", TextColor, 1);
    Scatter(isDuplicate ? PickupKind::DuplicateDiamond : PickupKind::Diamond);
    TheEvents<CurrencyEvents>().OnDiamondCollected.Invoke(1);
    CurrencyManager::Instance()->AddCurrency(CurrencyType::Diamonds, 1, "diamond_crystal");
}

void DiamondCrystal::GiveBreakReward(int breakReward) {
    ShowText(fmt::format("BROKEN!\n{}{}", SpriteTag(TextSprite::Diamonds), breakReward), TextColor, 2);
    TheEvents<CurrencyEvents>().OnDiamondCollected.Invoke(breakReward);
    // A reward of 30 shows 30 in the text, pays 6 and throws 25 pieces.
    CurrencyManager::Instance()->AddCurrency(CurrencyType::Diamonds, std::min(breakReward, MostPaidAtBreak),
                                             "diamond_crystal_break_reward");
    for (int i = 0; i < std::min(breakReward, MostPiecesAtBreak); ++i) Scatter(PickupKind::Diamond);
}

}  // namespace qs
