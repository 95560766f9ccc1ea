/*
 * Runs one block of the wall from set-up to its end by bullets or by collision. Init stores its
 * numbers, while the model, the label and the diamond are created on demand, at the latest by the
 * first hit. Damage refreshes the label. When health runs out the block pays, throws debris, hides
 * itself and reports to its LevelEndPart before the broken event goes out. A touch is absorbed by
 * an active shield, or else fails the raid or ends the level, depending on the game mode.
 */
#include "game/run/wall/breakable_obstacle.h"

#include "engine/base/number_text.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/render/model.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/events/events.h"
#include "game/core/events/level_events.h"
#include "game/core/game_mode.h"
#include "game/run/combat/shooter.h"
#include "game/run/effects/particle_manager.h"
#include "game/run/environment/era_look.h"
#include "game/run/levels/road_geometry.h"
#include "game/run/obstacles/debris.h"
#include "game/run/pickups/pickup_pool.h"
#include "game/run/player/gm_player.h"
#include "game/run/player/linear_character_controller.h"
#include "game/run/raids/break_through_manager.h"
#include "game/run/wall/level_end.h"
#include "game/run/wall/level_end_part.h"
#include "game/run/wall/shield_manager.h"
#include "game/ui/audio/haptics.h"
#include "game/ui/kit/text_sprite.h"
#include "game/ui/widgets/floating_text.h"

namespace qs {
namespace {

// Indexed by BreakableObstacleSize, so the order must match the enum. If the count grew without a
// new entry here, the missing height would be zero.
constexpr float Heights[BreakableObstacleSizeCount] = {1.6f, 2, 2.4f, 2.9f, 3.5f};
constexpr float DiamondAboveTop = 0.6f;
// Used both for the currency paid and for the number of pieces, which keeps the two equal.
constexpr int GemsPerGem = 10;
constexpr Color WeakenedColor = Color::Hex(0x8af096);
constexpr const char* Source = "level_gain";

Vec3 RandomYaw() { return {0, Random::Range(-50.f, 50.f), 0}; }

/// Lifts the gem, and bursts it into as many pieces as it pays.
Task BurstGem(Ref<Collectable> gem) {
    // The shake is not awaited and plays during the lift of the same length. The gem is a by-value
    // parameter, so the coroutine keeps its own reference across the wait.
    Tween::ShakeRotation(gem, Vec3(50), 0.6f, 35);
    co_await Tween::MoveY(gem, 6.5f, 0.6f).Relative().SetEase(Ease::OutBack);

    // Read after the lift has ended, so the burst happens at the top, and before the gem goes back
    // to the pool.
    const Vec3 place = gem->node().Position();
    const auto pickups = PickupPool::Instance();
    ParticleManager::Instance()->Launch(WorldEffect::GemBurst, place, 5);
    for (int i = 0; i < GemsPerGem; ++i) {
        const float seconds = Random::Range(0.4f, 0.6f);
        pickups->Spawn(PickupKind::Gem, place).Scatter(place + 5.f * Random::InsideUnitSphere(), seconds);
    }
    pickups->Despawn(*gem);
}

}  // namespace

void BreakableObstacle::Awake() {
    TheEvents<LevelEvents>().OnCrashedIntoLevelEndObstacle.Add(this, &BreakableObstacle::ClearAllEffects);
}

void BreakableObstacle::Init(int value, int actualValue, LevelEndPart& levelEndPart, int chapterIndex, bool isWeakened,
                             bool convertDiamondIntoGem) {
    // Bullets wear down value, while the label shows actualValue scaled by the health left. With
    // value 200 and actualValue 50, a block at 100 health reads 25.
    health = initialHealth = static_cast<float>(value);
    fakeHealthValue_ = actualValue;
    levelEndPart_ = levelEndPart;
    chapterIndex_ = chapterIndex;
    isWeakened_ = isWeakened;
    carriesGem_ = convertDiamondIntoGem;
    if (healthText_) healthText_->SetText(LabelText());
    node().SetActive(true);
}

void BreakableObstacle::MultiplyBaseHealth(float factor) {
    // Both numbers are scaled, so their ratio, and with it the label, stays the same.
    initialHealth *= factor;
    health *= factor;
}

float BreakableObstacle::Height() const { return Heights[static_cast<int>(breakableObstacleSize)]; }

std::string BreakableObstacle::LabelText() const {
    // Without starting health there is no ratio to take, and the label reads zero instead of
    // dividing by it.
    return NumberText(initialHealth > 0 ? health / initialHealth * fakeHealthValue_ : 0.f, "0");
}

Model& BreakableObstacle::BuildModel(Node& parent) {
    return SpawnModel(parent, CurrentEraLook().Wall(static_cast<int>(breakableObstacleSize)));
}

void BreakableObstacle::ShowModel() {
    // Repeated calls do nothing. This also keeps a collected diamond from being created again,
    // since the model outlives it.
    if (model_) return;
    Node& modelTransform = node().AddChild("Model");
    modelTransform.SetScale({Footprint, Height(), Footprint});
    model_ = BuildModel(modelTransform);
    if (!hasDiamond) return;

    diamond_ = PickupPool::Instance()->Spawn(carriesGem_ ? PickupKind::Gem : PickupKind::Diamond, {});
    // It hangs from the block's own node and not from the stretched model node, so its shape is
    // not distorted.
    diamond_->node().SetParent(node(), Keep::LocalPlace);
    diamond_->node().SetLocalPosition((Height() + DiamondAboveTop) * Axis::Up);
    diamond_->node().SetLocalEuler(RandomYaw());
    diamond_->node().SetScale(carriesGem_ ? 1.4f : 1.1f);
}

void BreakableObstacle::ShowLabel() {
    if (healthText_) return;
    // The back rank wears its labels high, to be seen over the front one.
    const bool standsBehind = node().LocalPosition().z > road::BlocksAhead;
    // The label floats 0.6 in front of the block's near face. On a block of height 2 it sits at
    // 1.4 in the front rank and at 2.45 in the back one.
    const Vec3 place(0, Height() + (standsBehind ? 0.45f : -0.6f), -Footprint / 2 - 0.6f);
    healthText_ = AddWorldText(node(), LabelText(), place, 1.05f, isWeakened_ ? WeakenedColor : Color::White);
    // Narrower than the block, or the long numbers of a rank would run together.
    healthText_->node().SetSize({0.85f * Footprint, 0});
}

void BreakableObstacle::HandleOnDamageReceived(float /*damage*/) {
    // A bullet may reach a block that has not been revealed yet; these two calls guarantee the
    // model and label used below.
    ShowModel();
    ShowLabel();
    BounceDiamond();
    // Finishing the running punch first returns the model to its rest scale, so rapid hits do not
    // build on a half-played one.
    Tween::CompleteAll(model_);
    Tween::PunchScale(model_, {0, 0.05f, 0}, 1, 5, 0.5f);
    model_->Flash();
    healthText_->SetText(LabelText());
}

void BreakableObstacle::BounceDiamond() const {
    // A bounce under way is left to finish, so the next one starts from the resting height.
    if (!diamond_ || Tween::IsTweening(diamond_)) return;
    Tween::LocalJump(diamond_, (Height() + DiamondAboveTop) * Axis::Up, 0.9f, 1, 0.25f);
    Tween::LocalRotate(diamond_, RandomYaw(), 0.25f);
}

void BreakableObstacle::HandleOnHealthFinished() {
    Destroyable::HandleOnHealthFinished();
    Haptics::Medium();
    // Other modes pay neither income nor prestige points for a block; the diamond below is paid in
    // any mode. Blocks of chapter index 0 give income without a prestige point.
    if (UsesMainChapterProgression(CurrentGameMode())) {
        CurrencyManager::Instance()->AddBaseIncome(Source);
        if (chapterIndex_ > 0) CurrencyManager::Instance()->AddCurrency(CurrencyType::PrestigePoint, 1, Source);
    }
    // Must come before the node is switched off: collecting detaches the diamond, which would
    // otherwise vanish with the block.
    if (diamond_) CollectDiamond();

    ThrowDebris(node().Position(), CurrentEraLook().wallColor,
                {.force = 300, .torque = 40000, .shrinkDelay = 0.1f, .shrinkSeconds = {0.3f, 0.6f}});
    node().SetActive(false);
    // The row and the wall learn of the break before the event, because LevelEnd answers that
    // event by counting broken blocks for the sign.
    levelEndPart_->RegisterBrokenObstacle(*this);
    TheEvents<LevelEvents>().OnBreakaleObstacleBroken.Invoke();
}

void BreakableObstacle::CollectDiamond() {
    // Emptying the field first means that the diamond is paid once.
    const Ref<Collectable> piece = std::exchange(diamond_, nullptr);
    // A bounce still running works in the block's local space and would drag the piece away once
    // it has no parent.
    Tween::KillAll(piece);
    piece->node().Unparent();
    // The currency is booked at once; the flight or burst that follows is just for show.
    CurrencyManager::Instance()->AddCurrency(piece->currencyType, carriesGem_ ? GemsPerGem : 1, Source);
    FloatingText::Instance()->LaunchWorldSpace(SpriteTag(TextSprite::Diamonds) + "1",
                                               piece->node().Position() - Axis::Up, Color::White, 1,
                                               FloatingText::TextAnimation::Default);
    if (carriesGem_) {
        StartTask(piece, BurstGem(piece));
    } else {
        piece->SendToUI();
    }
}

void BreakableObstacle::Interact(Node& /*interactor*/) {
    // The shield takes the hit and the block stays as it was, with its collider still on.
    if (const auto shield = ShieldManager::Instance(); shield->IsShieldActive()) {
        shield->BreakShiled();
        return;
    }

    // Switched off before the outcome is handled, so the same block is not run into twice.
    if (auto* collider = node().Require<Collider>()) collider->SetEnabled(false);
    switch (CurrentGameMode()) {
        case GameMode::BreakThrough: return BreakThroughManager::Instance()->FailBreakThrough();
        case GameMode::TimeTravel: return BreakThroughManager::Instance()->FailTimeTravel();
        default: return Crash();
    }
}

// Movement stops before the events go out, so a listener such as HighScoreManager measures the
// place of the crash. Row completion is checked last, after the listeners have run.
void BreakableObstacle::Crash() {
    LevelEvents& events = TheEvents<LevelEvents>();
    LinearCharacterController::Instance()->SetEnabled(false);
    events.OnPlayerFinishedLevel.Invoke();
    GMPlayer::Instance()->DisablePlayer();
    // A run may have no Shooter, hence the test.
    if (const auto shooter = Shooter::Instance()) shooter->DeactivateShooter();
    events.OnCrashedIntoLevelEndObstacle.Invoke();
    LevelEnd::Instance()->CheckForLevelEndPartCompletion();
}

}  // namespace qs
