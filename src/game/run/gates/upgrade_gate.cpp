/*
 * Runs an upgrade gate from its setup until the crowd takes it or its pair. Setup multiplies the
 * authored value and lock by the era's damage multiplier, which puts them on the scale of the
 * shots' damage. A hit goes to the lock while there is one and to the value afterwards, and the
 * labels and colours are then refreshed from those two numbers. Passing an open gate divides the
 * value by the same multiplier, gives it to the troops and switches off the pair.
 */
#include "game/run/gates/upgrade_gate.h"

#include <fmt/format.h>

#include "engine/base/enum_names.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/run/camera/camera_manager.h"
#include "game/run/levels/run_progress.h"
#include "game/run/troops/troop_manager.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/audio/haptics.h"
#include "game/ui/kit/theme.h"

namespace qs {
namespace {

constexpr const char* HiddenText = "???";

// Keeps the plus sign: 5 gives +5, -3 gives -3 and 0 gives +0.
std::string Signed(int number) { return fmt::format("{:+}", number); }

/// Knocks a brick out of the lock: it bounces towards the player and shrinks away.
void DropPiece(Node& piece) {
    const Vec3 from = piece.Position();
    const Vec3 landing(from.x, 0.5f, from.z - Random::Range(1.f, 4.5f));
    const Vec3 rest = landing - Random::Range(1.f, 2.f) * Axis::Forward;
    const float height = Random::Range(3.f, 4.f);

    piece.Unparent();
    Sequence(piece)
        .Append(Tween::Jump(piece, landing, height, 1, Random::Range(0.3f, 0.45f)))
        .Append(Tween::Jump(piece, rest, Random::Range(1.f, 1.5f), 1, 0.3f));
    Tween::LocalRotate(piece, {Random::InsideUnitCircle() * 360.f, 0}, 0.8f);
    Tween::Scale(piece, 0, 0.7f).SetDelay(Random::Range(0.f, 0.15f)).SetEase(Ease::InBack);
    // Outlasts the tweens above: the jumps take up to 0.45 + 0.3 = 0.75 s, the turn 0.8 s and the
    // shrinking up to 0.15 + 0.7 = 0.85 s.
    piece.DestroyAfter(1);
}

}  // namespace

void UpgradeGate::InitGate() {
    chapterMultiplier_ = static_cast<float>(CurrentEra()->damageMultiplier);
    value = SaturateToInt(chapterMultiplier_ * value);
    unlockValue = SaturateToInt(chapterMultiplier_ * unlockValue);
    if (IsLocked()) {
        // Whole bricks for each hit, so it has to follow the scaling of the lock: 40 bricks and a
        // lock of 12 give 3. A lock larger than the brick count gives 0, and hits that leave it
        // closed then drop none.
        wallPieceCountToFall_ = view.wallPiecesParrent->ChildCount() / unlockValue;
        view.gateElementsGroup->alpha = 0;
    }
    valueTextPlace_ = view.gateValueText->node().LocalPosition();
    HandleGateValue();
}

void UpgradeGate::HandleGateValue() {
    ShowValue();
    view.gateValueText->node().SetActive(!IsLocked());
    view.typeText->SetText(isTypeHidden ? HiddenText : EnumName(gateType));
    view.typeText->node().SetActive(!IsLocked());

    view.valueIncrementerText->SetText(Signed(incrementerValue));
    view.valueIncrementerText->color = incrementerValue >= 0 ? Color::White : Color::Red;
    view.valueIncrementerText->node().Parent()->SetActive(incrementType == IncrementType::Incrementor);

    view.unlockValueText->SetText(fmt::format("-{}", unlockValue));
    view.unlockValueText->node().SetActive(IsLocked());
    view.wallPiecesParrent->SetActive(IsLocked());
}

void UpgradeGate::ShowValue() {
    view.gateValueText->SetText(isValueHidden ? HiddenText : Signed(value));
    AssignFrameMats();
}

void UpgradeGate::AssignFrameMats() {
    const Color typeColor = gateType == GateType::FireRate ? Theme::Green : Theme::Blue;
    frameRenderer->color = typeColor;
    planeImage->color = value > 0 ? typeColor : Theme::Red;
    view.arrows->SetActive(value > 0);
}

void UpgradeGate::HandleOnDamageReceived(float damage, Projectile& projectile) {
    // Shots that were in the air when it was passed or switched off: they would light it up again.
    const Collider* collider = node().Require<Collider>();
    if (!collider || !collider->IsEnabled()) return;
    ShowHit(projectile);
    AddValue(incrementType == IncrementType::Incrementor ? incrementerValue : SaturateToInt(damage));
    PlayTextAnimation();
}

void UpgradeGate::AddValue(int valueToAdd) {
    if (!IsLocked()) {
        // Read before the flags are cleared, since only the full refresh rewrites the type label.
        const bool wasHidden = isValueHidden || isTypeHidden;
        isValueHidden = isTypeHidden = false;
        value = SaturatingAdd(value, valueToAdd);
        // Hit after hit of a stream, only the value changes.
        if (wasHidden) return HandleGateValue();
        return ShowValue();
    }

    // The hit that opens the gate is spent on the lock: with 5 left, a hit of 8 adds nothing to
    // the value. Subtracting in double cannot overflow an int.
    unlockValue = SaturateToInt(static_cast<double>(unlockValue) - valueToAdd);
    PlaySound(Sound::GateLocked, 0, 1, Random::Range(0.9f, 1.1f));
    if (!IsLocked()) Tween::Fade(view.gateElementsGroup, 1, 0.2f);
    HandleGateValue();
    HandleWallPieces();
}

void UpgradeGate::HandleWallPieces() {
    Node& wall = *view.wallPiecesParrent;
    // Fixed before the loop, because each dropped brick leaves its parent and lowers the child
    // count.
    const int staying = unlockValue == 0 ? 0 : std::max(wall.ChildCount() - wallPieceCountToFall_, 0);
    while (wall.ChildCount() > staying) DropPiece(wall.Child(wall.ChildCount() - 1));
}

void UpgradeGate::PlayTextAnimation() {
    constexpr float JumpInCanvasUnits = 25;
    // Stores this frame and compares the one before it in a single step; the initial -1 lets the
    // first hit through.
    if (std::exchange(textAnimationFrame_, Time::Frame()) == Time::Frame()) return;
    Tween::CompleteAll(view.gateValueText);
    Tween::PunchScale(view.gateValueText, 0.16f, 0.2f, 0, 0);
    Tween::LocalJump(view.gateValueText, valueTextPlace_, JumpInCanvasUnits, 1, 0.2f);
}

void UpgradeGate::Interact(Node& /*interactor*/) {
    ClearAllEffects();
    if (auto* collider = node().Require<Collider>()) collider->SetEnabled(false);
    // A locked gate gives nothing and leaves its pair as it was.
    if (IsLocked()) return;

    // An authored 10 at a multiplier of 3 starts as 30; 6 damage makes it 36, and the troops get
    // 12. Dividing in float keeps fractions.
    const float gain = value / chapterMultiplier_;
    const auto troops = TroopManager::Instance();
    gateType == GateType::Range ? troops->AddRange(gain) : troops->AddFireRate(gain);
    node().SetScale(0);

    if (value < 0) {
        Haptics::Heavy();
        PlaySound(Sound::Pop, 0, 1, 0.2f);
        CameraManager::Instance()->ShakeCamera(0.2f, 0.3f);
    } else {
        PlaySound(Sound::GateSuccess, 0, 1, 1);
    }
    if (pairGate) pairGate->DeactivateGate();
}

// Does not turn to its own pair, so two gates that name each other cannot call back and forth.
void UpgradeGate::DeactivateGate() {
    if (auto* collider = node().Require<Collider>()) collider->SetEnabled(false);
    view.arrows->SetActive(false);
    planeImage->color = Theme::Grey;
}

}  // namespace qs
