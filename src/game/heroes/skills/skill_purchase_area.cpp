/*
 * Turns the run's coins into skill cards while the crowd walks slowly past a moving board. The
 * first Interact takes the coins, holds the crowd and starts Sell, which runs LaunchCoins for show
 * beside Feed, where the steps are really paid. Both keep pace through moveTimePerCoin, which has
 * to be set before Sell starts. skillLevel is the number of completed steps and also the index of
 * the next one; at the end it decides whether the panel reveals its cards or just closes.
 */
#include "game/heroes/skills/skill_purchase_area.h"

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "engine/render/model.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/events/events.h"
#include "game/core/events/level_events.h"
#include "game/core/flow/level_manager.h"
#include "game/core/game_config.h"
#include "game/heroes/collection/hero_data.h"
#include "game/heroes/skills/skill_area_purchase_item.h"
#include "game/heroes/skills/skill_purchase_panel.h"
#include "game/run/camera/camera_manager.h"
#include "game/run/levels/road_geometry.h"
#include "game/run/levels/run_progress.h"
#include "game/run/player/gm_player.h"
#include "game/run/player/linear_character_controller.h"
#include "game/run/troops/loadout.h"
#include "game/run/troops/troop_manager.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/widgets/coin_count_indicator.h"

namespace qs {
namespace {

constexpr float MOVE_SPEED = 3;
constexpr float WAIT_TIME_BEFORE_DISABLE = 3;
/// However fast the coins flow, the ones that are seen to fly are at least this far apart.
constexpr float LeastCoinInterval = 0.05f;

void ShowBadge(const HeroBadgeView& badge, const HeroData& hero) {
    badge.section->SetActive(true);
    badge.image->sprite = hero.Icon;
    badge.nameText->SetText(hero.Name);
    Tween::PunchScale(badge.section, 0.3f, 0.5f);
}

Node& BuildCoin(Node& parent) { return SpawnModel(parent, "pickups/coin").node(); }

}  // namespace

void SkillPurchaseArea::Init() {
    skillAreaPurchaseableUpgrades = StepsForEra(Config().skillAreaPurchaseableUpgrades.Rows(), CurrentEraIndex());
    coinPool = BasicPool<Node>(BuildCoin, *view_.canvasParent, 0);
    CreateTiles();
    ShowTileStates(0);
}

void SkillPurchaseArea::CreateTiles() {
    int iconIndex = 0;
    for (const SkillAreaPurchaseableUpgrade& step : skillAreaPurchaseableUpgrades) {
        // Counts the upgrades since the last draw: the steps draw, upgrade, upgrade, draw get 0,
        // 1, 2, 0.
        iconIndex = step.type == SkillAreaPurchaseableType::DrawSkill ? 0 : iconIndex + 1;
        const int index = Count(skillAreaPurchaseItems);
        auto& tile = Instantiate(BuildSkillAreaPurchaseItem, *view_.contentParent, step, index, iconIndex);
        tile.node().SetAnchoredPosition({SkillAreaView::TilePitch * static_cast<float>(index), 0});
        skillAreaPurchaseItems.push_back(tile);
    }
}

void SkillPurchaseArea::ShowTileStates(float seconds) {
    for (int i = 0; i < Count(skillAreaPurchaseItems); ++i) {
        // A tile is told its distance from the current step: at skillLevel 2, tile 1 gets -1, tile
        // 2 gets 0 and tile 3 gets 1.
        skillAreaPurchaseItems[i]->ShowState(i - skillLevel, seconds);
    }
}

void SkillPurchaseArea::AddHeroToArea(const HeroData& hero) { ShowBadge(view_.hero, hero); }

void SkillPurchaseArea::AddSecondHeroToArea(const HeroData& hero) { ShowBadge(view_.secondHero, hero); }

void SkillPurchaseArea::Interact(Node& /*interactor*/) {
    // The flag is cleared as it is tested. A second pass would find no coins, and HoldCrowd would
    // save the slow speed as the one to restore.
    if (!std::exchange(IsInteractable, false)) return;
    TakeCoins();
    CoinCountIndicator::Instance()->Show();
    SkillPurchasePanel::Instance()->OpenPanel();
    HoldCrowd();

    const float moveTime = FeedingSeconds(coinAmount);
    // Spreads the feeding time evenly: if 200 coins are given 4 seconds, each takes 0.02. Without
    // coins there is nothing to divide by, and Sell leaves before the value is used.
    moveTimePerCoin = coinAmount > 0 ? moveTime / static_cast<float>(coinAmount) : 0;
    TheEvents<LevelEvents>().OnSkillPurchaseAreaEntered.Invoke(*this);

    const float travelTime = moveTime + WAIT_TIME_BEFORE_DISABLE;
    // The board travels at the speed that HoldCrowd gives the crowd, so the two keep together.
    // With 4 seconds of feeding it moves for 7 seconds and covers 21 units.
    Tween::LocalMoveZ(view_.canvasParent, travelTime * MOVE_SPEED, travelTime).Relative().SetEase(Ease::Linear);
    StartRoutine(Sell());
}

void SkillPurchaseArea::TakeCoins() {
    CurrencyManager& currencies = *CurrencyManager::Instance();
    // A negative balance counts as no coins.
    coinAmount = std::max(currencies.GetCurrencyCount(CurrencyType::Coins), 0);
    if (LevelManager::Instance()->levelNo == 0) {
        // The count is still 0 in the first area, because Interact takes the coins before it opens
        // the panel. With the order reversed this would never hold.
        const bool isFirstArea = SkillPurchasePanel::Instance()->openCount == 0;
        coinAmount = FirstLevelCoins(skillAreaPurchaseableUpgrades, coinAmount, isFirstArea);
    }
    currencies.SetCurrencyCount(CurrencyType::Coins, 0);
}

void SkillPurchaseArea::HoldCrowd() {
    CameraManager::Instance()->ActivateVirtualCamera(CameraIndex::SkillArea);
    previousMovementSpeed = std::exchange(LinearCharacterController::Instance()->movementSpeed, MOVE_SPEED);
    TroopManager::Instance()->StopAllTroopShooters();
    Loadout().setPetsShooting(false);
}

void SkillPurchaseArea::ReleaseCrowd() {
    TroopManager::Instance()->StartAllTroopShooters();
    Loadout().setPetsShooting(true);
    LinearCharacterController::Instance()->movementSpeed = previousMovementSpeed;
    CameraManager::Instance()->ActivateVirtualCamera(CameraIndex::Run);
}

Task SkillPurchaseArea::Sell() {
    const Ref<CoinCountIndicator> bubble = CoinCountIndicator::Instance();
    const Ref<SkillPurchasePanel> panel = SkillPurchasePanel::Instance();
    // The handle is kept because the coins may have to be stopped before all of them have flown.
    const Routine launching = StartRoutine(LaunchCoins());

    // With no coins, LaunchCoins skips its loop and goes straight to the red indicator. The bubble
    // stays up for the wait so that this can be seen.
    if (coinAmount == 0) {
        DropBoard();
        panel->ClosePanel();
        co_await Seconds(WAIT_TIME_BEFORE_DISABLE);
        bubble->Hide();
        ReleaseCrowd();
        co_return;
    }

    co_await Feed();
    // Once the last step is bought, LaunchCoins would still send off the coins that are left over,
    // so it is stopped and the shown count set to 0 by hand.
    if (skillLevel == Count(skillAreaPurchaseableUpgrades)) {
        launching.Stop();
        bubble->SetCoinCount(0);
    }
    co_await Seconds(1);
    bubble->Hide();
    DropBoard();
    if (skillLevel > 0) {
        // The panel closes itself at the end of its reveal, so only the other branch calls
        // ClosePanel.
        panel->RevealSkills();
        co_await Seconds(WAIT_TIME_BEFORE_DISABLE);
    } else {
        panel->ClosePanel();
    }
    ReleaseCrowd();
}

/// Coins that complete no step, or are left after the last one, are lost.
Task SkillPurchaseArea::Feed() {
    int coinsLeft = coinAmount;
    while (coinsLeft > 0 && skillLevel < Count(skillAreaPurchaseableUpgrades)) {
        // A cost below 1 counts as 1. This keeps the division below valid and makes each pass use
        // up at least one coin, so the loop ends.
        const int cost = std::max(skillAreaPurchaseableUpgrades[skillLevel].upgradeCost, 1);
        const int paid = std::min(cost, coinsLeft);
        const float share = static_cast<float>(paid) / static_cast<float>(cost);
        // A step that cannot be paid in full still fills its part of the bar: 20 coins towards a
        // cost of 50 stop it at 0.4, and Feed ends there.
        co_await Tween::Value(this, 0, share, moveTimePerCoin * static_cast<float>(paid), [this](float value) {
            view_.skillProgressBar->SetValue(value);
        }).SetEase(Ease::Linear);

        coinsLeft -= paid;
        if (paid < cost) co_return;
        LevelUpSkill();
        view_.skillProgressBar->SetValue(0);
    }
}

void SkillPurchaseArea::LevelUpSkill() {
    SkillPurchasePanel& panel = *SkillPurchasePanel::Instance();
    // Has to be read before skillLevel goes up, while it still points at the step just paid.
    const bool isDraw = skillAreaPurchaseableUpgrades[skillLevel].type == SkillAreaPurchaseableType::DrawSkill;
    isDraw ? panel.AddSkill() : panel.UpgradeLastSkill();

    ++skillLevel;
    // The row shifts left by one pitch for each completed step, which keeps the current tile in
    // the same place on the board.
    const float rowX = -SkillAreaView::TilePitch * static_cast<float>(skillLevel);
    Tween::AnchoredMoveX(view_.contentParent, rowX, 0.3f).SetEase(Ease::OutBack);
    ShowTileStates(0.2f);
}

Task SkillPurchaseArea::LaunchCoins() {
    const Ref<CoinCountIndicator> bubble = CoinCountIndicator::Instance();
    int createdCoins = 0;
    float elapsed = 0;
    // Lies one interval in the past, so that the first coin may fly at once.
    float lastLaunch = -LeastCoinInterval;
    while (createdCoins < coinAmount) {
        // The 1 makes the first coin due at time zero. At 0.02 seconds a coin, 0.1 seconds make 1
        // + 5 = 6 coins due.
        const int due = std::min(coinAmount, SaturateToInt(1.0 + elapsed / moveTimePerCoin));
        if (due > createdCoins && elapsed - lastLaunch >= LeastCoinInterval) {
            // Catches up with all that are due, so one visible coin can stand for several: at 0.01
            // seconds a coin, a launch covers about five.
            createdCoins = due;
            lastLaunch = elapsed;
            bubble->SetCoinCount(coinAmount - createdCoins);
            LaunchCoin();
        }
        co_await NextFrame();
        elapsed += Time::Delta();
    }
    bubble->SetCoinCount(0);
    bubble->IndicateRed();
}

void SkillPurchaseArea::LaunchCoin() {
    constexpr Vec3 BarPosition{0, 1.5f, -0.2f};
    constexpr float FlightSeconds = 0.5f;
    Node& coin = coinPool.GetInstance();
    coin.SetPosition(GMPlayer::Instance()->node().Position() + Axis::Up);
    Tween::LocalRotate(coin, {0, 360, 0}, FlightSeconds).Relative().SetEase(Ease::Linear);
    // The coin belongs to the board, and its jump is in local space, so it still lands on the bar
    // while the board travels.
    Tween::LocalJump(coin, BarPosition, Random::Range(1.5f, 3.5f), 1, FlightSeconds).OnComplete(coin, [this, &coin] {
        coin.SetActive(false);
        PlaySound(Sound::Pop, 0, 0.3f, 1 + 0.6f * view_.skillProgressBar->Value());
    });
}

void SkillPurchaseArea::DropBoard() {
    Tween::Fade(view_.canvasGroup, 0, 0.2f).SetEase(Ease::Linear);
    Tween::LocalRotate(view_.canvasParent, {90, 0, 0}, 0.4f).SetEase(Ease::OutBounce);
}

void BuildSkillPurchaseArea(Node& node, const RoadObject& /*object*/) {
    // The box is wider than the road, so that a crowd at the very edge still touches it.
    node.Add<BoxCollider>(Vec3(road::Width + 2, 6, 1), 3.f * Axis::Up);
    node.Add<SkillPurchaseArea>(BuildSkillAreaView(node));
}

}  // namespace qs
