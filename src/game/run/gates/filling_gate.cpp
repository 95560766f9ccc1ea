/*
 * Hits are capped and added to `currentValue_`, and a tween carries `catchupDamage_` after it,
 * calling `CatchUp` at each step so that the derived gate can pay for the bars it passes. Derived
 * gates call `InitBars` to set the base health and level before damage can fill anything. A level
 * change converts both damage values to the new bar size.
 */
#include "game/run/gates/filling_gate.h"

#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/core/flow/level_manager.h"
#include "game/run/levels/run_progress.h"
#include "game/run/troops/troop_manager.h"
#include "game/ui/widgets/rarity_look.h"

namespace qs {

void FillingGate::InitBars(float configuredBarHealth, float firstLevelShare, int level) {
    const ChapterData& era = *CurrentEra();
    baseBarHealth_ = era.overallHardnessMultiplier * (TroopManager::Instance()->PreviousWorldDPSMultiplier *
                                                      (configuredBarHealth * era.damageMultiplier));
    if (LevelManager::Instance()->levelNo == 0) baseBarHealth_ *= firstLevelShare;
    // Comes last because it builds the bars from `baseBarHealth_`.
    SetGateLevel(level);
}

void FillingGate::SetGateLevel(int level) {
    gateLevel_ = level;
    const RarityLook look = RarityLookOf(level);
    frameRenderer->color = look.material;
    planeImage->color = look.frame;
    SetBarHealth();
    ShowLevel();
}

void FillingGate::ChangeLevel(int level) {
    const float oldBar = GetBarHealth();
    // The running tween aims at a value measured in old bars, and would overwrite the converted
    // damage.
    fillTween_.Kill();
    SetGateLevel(level);
    if (!(oldBar > 0)) return;

    // If the bar grows from 10 to 15, a damage of 5 becomes 7.5 and the bar stays half full.
    const float ratio = GetBarHealth() / oldBar;
    catchupDamage_ *= ratio;
    currentValue_ *= ratio;
    // The damage that was still on its way counts once more.
    if (catchupDamage_ < currentValue_) FillGate(currentValue_ - catchupDamage_);
}

void FillingGate::MultiplyBaseHealth(float factor) {
    baseBarHealth_ *= factor;
    SetBarHealth();
}

void FillingGate::HandleOnDamageReceived(float damage, Projectile& projectile) {
    constexpr float MostBarsPerHit = 3;
    // Shots that were in the air at the pass: what they made could never be collected.
    if (!IsInteractable) return;

    ShowHit(projectile);
    // At a bar of 10, a hit of 50 counts as 30. A negative hit counts as 0.
    FillGate(std::max(0.f, std::min(damage, MostBarsPerHit * GetBarHealth())));
}

void FillingGate::FillGate(float damage) {
    const float barHealth = GetBarHealth();
    if (!(barHealth > 0)) return;

    currentValue_ += damage;
    // The time covers the whole backlog: at a bar of 10, with 5 caught up and 20 accepted, it is
    // 15 / 10 * 0.15 = 0.225 s.
    const float seconds = (currentValue_ - catchupDamage_) / barHealth * BASE_FILL_TIME;
    fillTween_.Kill();
    fillTween_ = Tween::Value(this, catchupDamage_, currentValue_, seconds, [this](float shown) {
                     catchupDamage_ = shown;
                     CatchUp();
                 }).SetEase(Ease::OutQuart);
}

void FillingGate::DisableGate() {
    IsInteractable = false;
    // Otherwise the tween would go on calling `CatchUp`, and the gate would still make things
    // after the pass.
    fillTween_.Kill();
    readout->alwaysOnTop = false;
    planeImage->color = {0.5f, 0.5f, 0.5f, 1};
    fillImage->fillAmount = 0;
}

}  // namespace qs
