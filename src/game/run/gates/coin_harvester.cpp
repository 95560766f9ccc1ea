/*
 * Damage that the bar has caught up with is turned into harvests, which add to a total that is
 * paid out once, when the player passes. Evolving resizes the bars and raises the coins per
 * harvest. `harvestCount_` sets the next threshold, while `fillCount_` sets how far the bar has
 * grown; harvests given through `HarvestCoins` alone raise just the first.
 */
#include "game/run/gates/coin_harvester.h"

#include <fmt/format.h>

#include "engine/base/random.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/events/events.h"
#include "game/core/events/level_events.h"
#include "game/core/game_config.h"
#include "game/run/levels/run_progress.h"
#include "game/run/pickups/pickup_pool.h"
#include "game/ui/kit/text_sprite.h"

namespace qs {

void CoinHarvester::Start() {
    constexpr float FirstLevelShare = 0.25f;
    InitBars(Config().coinGateBaseBarHealth, FirstLevelShare, Progress().evolveLevel());
    TheEvents<LevelEvents>().OnEvolve.Add(this, &CoinHarvester::HandleOnEvolve);
    ShowTotal();
}

void CoinHarvester::HandleOnEvolve() {
    // A gate that has been passed must be left alone: `ChangeLevel` would paint over its grey.
    if (IsInteractable) ChangeLevel(Progress().evolveLevel());
}

void CoinHarvester::SetBarHealth() {
    const float growth = std::pow(Config().coinGateHealthFactorPerLevel, static_cast<float>(fillCount_));
    // The level factor is 1 at level 0, 1.5 at level 1 and 2 at level 2. A base of 10 with a
    // growth factor of 1.1, two fills and level 1 gives 10 * 1.21 * 1.5 = 18.15.
    barHealth_ = baseBarHealth_ * growth * (GateLevel() + 2) * 0.5f;
}

void CoinHarvester::ShowLevel() {
    coinsPerFillText->SetText(fmt::format("+{}{}", CoinsPerHarvest(), SpriteTag(TextSprite::Coins)));
}

void CoinHarvester::ShowTotal() {
    totalCoinsText->SetText(fmt::format("{}{}", SpriteTag(TextSprite::Coins), totalHarvestedCoins_));
}

void CoinHarvester::ShowFill() {
    fillImage->fillAmount = barHealth_ > 0 ? std::fmod(catchupDamage_, barHealth_) / barHealth_ : 0;
}

void CoinHarvester::CatchUp() {
    // Thresholds count from zero damage: with a bar of 10 and two harvests behind it, the next
    // comes at 30. A bar of 0 would keep the comparison true for ever, hence the first check.
    while (barHealth_ > 0 && catchupDamage_ >= barHealth_ * (harvestCount_ + 1)) {
        HarvestCoins();
        ++fillCount_;
        // Has to follow the increment, because the growth is worked out from `fillCount_`.
        SetBarHealth();
    }
    ShowFill();
}

void CoinHarvester::HarvestCoins() {
    ++harvestCount_;
    totalHarvestedCoins_ = SaturatingAdd(totalHarvestedCoins_, CoinsPerHarvest());
    ShowTotal();
    // Ends a punch that is still running, so that the next one starts from the resting scale.
    Tween::CompleteAll(totalCoinsText);
    Tween::PunchScale(totalCoinsText, 0.16f, 0.2f, 0, 0);
    TheEvents<LevelEvents>().OnCoinGateCoinAdded.Invoke(CoinsPerHarvest());
}

void CoinHarvester::AdjustCurrentValue(int multiplier) {
    // After two free harvests at a bar of 10, a multiplier of 2 sets the damage to 20, and the
    // next harvest is due at 30 as usual.
    currentValue_ = catchupDamage_ = barHealth_ * multiplier;
    ShowFill();
}

void CoinHarvester::Interact(Node& interactor) {
    constexpr int MostFlyingCoins = 15;

    Damagable::Interact(interactor);
    if (!IsInteractable) return;

    CurrencyManager::Instance()->AddCurrency(CurrencyType::Coins, totalHarvestedCoins_, "coin_harvester");
    TheEvents<LevelEvents>().OnCoinsCollectedInLevel.Invoke(totalHarvestedCoins_);
    // The cap limits the coins that fly, not the payment: a total of 40 adds 40 and launches 15.
    for (int i = 0; i < std::min(totalHarvestedCoins_, MostFlyingCoins); ++i) SpawnCoin();
    // Clears `IsInteractable`, so a second `Interact` returns before it pays again.
    DisableGate();
    TheEvents<LevelEvents>().OnCoinGateInteracted.Invoke();
}

void CoinHarvester::SpawnCoin() const {
    const Vec3 from = totalCoinsText->node().Position();
    const float seconds = Random::Range(0.2f, 0.7f);
    Collectable& coin = PickupPool::Instance()->Spawn(PickupKind::Coin, from);
    coin.Scatter(from + 3.f * Axis::Up + 2.f * Random::InsideUnitSphere(), seconds);
}

}  // namespace qs
