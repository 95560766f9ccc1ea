/*
 * Turns coins gathered at a gate into a stack on the hero's head and pays it out when the gate is
 * used. StackCoin adds to the list, PayOut credits and empties it, and ShowLabels must follow a
 * change to keep the gauge and the count right. Three skill cards start routines that give coins,
 * money or diamonds after a short delay. Currency is credited in one sum, apart from the pieces
 * that fly.
 */
#include "game/heroes/figures/hero_coin_master.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/base/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "game/core/config/skill_data.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/events/events.h"
#include "game/core/events/hero_events.h"
#include "game/core/events/level_events.h"
#include "game/run/pickups/pickup_pool.h"
#include "game/run/player/gm_player.h"
#include "game/run/troops/troop.h"
#include "game/run/troops/troop_manager.h"
#include "game/ui/audio/haptics.h"
#include "game/ui/kit/text_sprite.h"
#include "game/ui/widgets/floating_text.h"

namespace qs {
namespace {

constexpr float CardDelay = 0.5f;
constexpr float PieceInterval = 0.07f;

constexpr float StackHeight = 3;
constexpr float CoinThickness = 0.2f;
constexpr float StackedCoinScale = 1.5f;
/// Coins beyond these lie on the top one, so that a long stack never stands in front of the road; the label counts
/// them all, and all of them are paid.
constexpr int TallestStack = 12;

// The piece spins and jumps together, then punches its scale, and only then goes to the UI. It
// lands 16 to 24 units ahead and up to 2 to either side.
void ThrowMoney(Vec3 from) {
    const float seconds = Random::Range(0.4f, 0.5f);
    const Vec3 to = from + Vec3{Random::Range(-2.f, 2.f), 0.5f, Random::Range(16.f, 24.f)};
    Collectable& money = PickupPool::Instance()->Spawn(PickupKind::Money, from);
    Sequence(money)
        .Append(Tween::Rotate(money, {90, 0, Random::Range(-360.f, 360.f)}, seconds).Beyond360().SetEase(Ease::Linear))
        .Join(Tween::Jump(money, to, 3, 1, seconds))
        .Append(Tween::PunchScale(money, 0.8f, seconds))
        .OnComplete(money, &Collectable::SendToUI);
}

}  // namespace

void HeroCoinMaster::Init() {
    Hero::Init();
    gauge_ = HeroGauge(Labels(), "coins");
    totalCoinsText = AddHeroCaption(Labels(), 1, 46);
    // Has to come last, as it writes to the gauge and the caption made above.
    ShowLabels();
}

void HeroCoinMaster::HandleOnEnable() {
    Listen(TheEvents<LevelEvents>().OnCoinGateCoinAdded, &HeroCoinMaster::HandleOnCoinGateCoinAdded);
    Listen(TheEvents<LevelEvents>().OnCoinGateInteracted, &HeroCoinMaster::PayOut);
    Listen(TheEvents<HeroEvents>().OnHeroLeveledUp, &HeroCoinMaster::ShowLabels);
}

void HeroCoinMaster::ShowLabels() {
    gauge_.Show(gatheredCoinsCount, PerkValue());
    totalCoinsText->SetText(fmt::format("{}{}", SpriteTag(TextSprite::Coins), coins.size()));
}

void HeroCoinMaster::HandleOnCoinGateCoinAdded(int amount) {
    // Saturates, so a huge gate yield cannot overflow into a negative count.
    gatheredCoinsCount = SaturatingAdd(gatheredCoinsCount, amount);
    // With a perk value of 10 and 8 gathered, 3 more make 11: one coin is stacked and 1 carries
    // over.
    if (gatheredCoinsCount >= PerkValue()) {
        StackCoin();
        Strike(0.15f, 0.4f);
    }
    ShowLabels();
}

void HeroCoinMaster::StackCoin() {
    gatheredCoinsCount -= PerkValue();
    // Uses the count before this coin joins: the first rests at 3, the third at 3.4, and from the
    // thirteenth on they rest at 5.4.
    const float height = StackHeight + CoinThickness * static_cast<float>(std::min(Count(coins), TallestStack));
    Collectable& coin = PickupPool::Instance()->Spawn(PickupKind::Coin, (height + 2) * Axis::Up);
    // Keeps the spawn coordinates as local ones, so the coin starts 2 units above its resting
    // height over the hero, wherever the hero stands.
    coin.node().SetParent(node(), Keep::LocalPlace);
    coin.node().SetScale(0);
    Tween::Scale(coin, StackedCoinScale, 0.5f).SetEase(Ease::OutBack);
    Tween::LocalRotate(coin, {-270, 0, 0}, 0.5f).Beyond360().SetEase(Ease::Linear);
    Tween::LocalMoveY(coin, height, 0.5f).SetEase(Ease::InBack);
    coins.push_back(coin);
}

void HeroCoinMaster::PayOut() {
    const int count = Count(coins);
    // Credited before the animation, so the payment does not depend on the coins finishing their
    // flight.
    CurrencyManager::Instance()->AddCurrency(CurrencyType::Coins, count, "coin_hero");
    FloatText(fmt::format("{}{}", SpriteTag(TextSprite::Coins), count), Color::White);
    for (int i = 0; i < count; ++i) {
        // They leave the hero first, who may be about to shrink to nothing in a skill area.
        Collectable& coin = *coins[i];
        // A coin stacked just now may still be dropping; this brings it to its resting place
        // before its position is read.
        Tween::CompleteAll(coin);
        coin.node().SetParent(GMPlayer::Instance()->node(), Keep::LocalPlace);
        // The local position still holds the offset from the hero, so adding the hero's position
        // keeps the coin where it was seen.
        coin.node().SetPosition(node().Position() + coin.node().LocalPosition());
        // The top coin leaves first: of three, the lowest waits 0.21 seconds, the middle one 0.14
        // and the top one 0.07.
        Tween::Scale(coin, 2.2f, 0.3f)
            .SetEase(Ease::InQuad)
            .SetDelay(PieceInterval * static_cast<float>(count - i))
            .OnComplete(coin, &Collectable::SendToUI);
    }
    Celebrate(9);
    // Drops only the references; the coins themselves are still on their way to the UI.
    coins.clear();
    gatheredCoinsCount = 0;
    ShowLabels();
}

void HeroCoinMaster::HandleOnSkillActivated(const SkillData& skill) {
    if (skill.skillType == SkillType::GiveCoins15) StartRoutine(GiveCoins(skill.value));
    if (skill.skillType == SkillType::RoyalTaxes) StartRoutine(CollectTaxes());
    if (skill.skillType == SkillType::CoronationGifts) StartRoutine(GiveCoronationGifts());
}

Task HeroCoinMaster::GiveCoins(int count) {
    co_await Seconds(CardDelay);
    for (int i = 0; i < count; ++i) StackCoin();
    ShowLabels();
    co_await Seconds(CardDelay);
    PayOut();
}

Task HeroCoinMaster::CollectTaxes() {
    constexpr int Incomes = 5;
    constexpr int Waves = 5;
    co_await Seconds(CardDelay);
    // Multiplied as double and then saturated, so a large income cannot overflow: a base of 100
    // pays 500.
    const int amount = SaturateToInt(static_cast<double>(Incomes) * CurrencyManager::Instance()->BaseIncome);
    CurrencyManager::Instance()->AddCurrency(CurrencyType::Money, amount, "hero_skill_collect_taxes");
    for (int wave = 0; wave < Waves; ++wave) {
        // The list is read anew for each wave, because the crowd may change during the wait. Ten
        // troops throughout make 50 pieces.
        for (const Ref<Troop>& troop : TroopManager::Instance()->activeUnits) ThrowMoney(troop->node().Position());
        Haptics::Light();
        co_await Seconds(PieceInterval);
    }
    co_await Seconds(CardDelay);
    FloatText(fmt::format("{}{}", SpriteTag(TextSprite::Money), amount), Color::White);
}

Task HeroCoinMaster::GiveCoronationGifts() {
    constexpr int Diamonds = 75;
    constexpr int Pieces = 20;
    co_await Seconds(CardDelay);
    FloatingText::Instance()->LaunchWorldSpace(fmt::format("{}{}", SpriteTag(TextSprite::Diamonds), Diamonds),
                                               GMPlayer::Instance()->node().Position(), Color::White, 1.5f);
    // All 75 are credited at once; the 20 pieces below are spread over about 1.4 seconds.
    CurrencyManager::Instance()->AddCurrency(CurrencyType::Diamonds, Diamonds, "hero_skill_coronation_gifts");
    for (int i = 0; i < Pieces; ++i) {
        Collectable& diamond = PickupPool::Instance()->Spawn(PickupKind::Diamond, node().Position());
        diamond.node().SetEuler(360.f * Random::InsideUnitSphere());
        diamond.SendToUI();
        Haptics::Light();
        co_await Seconds(PieceInterval);
    }
}

}  // namespace qs
