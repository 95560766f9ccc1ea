/*
 * Plays a one-shot marker: ShowExtractEnergy moves it by a relative distance, holds it, fades it
 * out, and Despawn then calls back and switches the node off. Init has to come first if it is
 * used, since the values are read when the sequence is built.
 */
#include "game/energy/extract_energy_controller.h"

#include "engine/ui/canvas_group.h"

namespace qs {
namespace {

constexpr float StaySeconds = 0.5f;
constexpr float HideSeconds = 0.5f;
constexpr float DespawnMargin = 0.05f;

}  // namespace

void ExtractEnergyController::Init(float targetYAmount, float moveDuration, std::optional<Ease> moveEase) {
    if (targetYAmount != -1) targetYAmount_ = targetYAmount;
    if (moveDuration != -1) moveDuration_ = moveDuration;
    moveEase_ = moveEase.value_or(moveEase_);
}

void ExtractEnergyController::ShowExtractEnergy(Callback<> completeAction) {
    completeAction_ = std::move(completeAction);
    canvasGroup->alpha = 1;
    // With the default move of 0.35 s, the callback comes after 0.35 + 0.5 + 0.5 + 0.05 = 1.4 s.
    Sequence(this)
        .Append(Tween::AnchoredMoveY(this, targetYAmount_, moveDuration_).Relative().SetEase(moveEase_))
        .AppendInterval(StaySeconds)
        .Append(Tween::Fade(canvasGroup, 0, HideSeconds).SetEase(Ease::Linear))
        .AppendInterval(DespawnMargin)
        .AppendCallback(this, &ExtractEnergyController::Despawn);
}

void ExtractEnergyController::Despawn() {
    // The callback is moved out before it runs, so the member no longer holds it during the call.
    std::exchange(completeAction_, {})();
    node().SetActive(false);
}

}  // namespace qs
