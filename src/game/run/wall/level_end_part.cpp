/*
 * Runs one row of the wall: its blocks' health and rewards, its barrier, its looks and its
 * removal. Whether a block is broken is read from its node's active flag, and the counts, the fill
 * and the barrier follow from that. The looks are built late, when the row comes near or something
 * has to animate them, so `ShowModels` must run before `view_` is animated. A break comes in
 * through `RegisterBrokenObstacle`, which passes it to `LevelEnd` and starts the completed
 * animation after the last block.
 */
#include "game/run/wall/level_end_part.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/core/events/events.h"
#include "game/core/events/level_events.h"
#include "game/core/game_mode.h"
#include "game/run/effects/particle_manager.h"
#include "game/run/levels/road_geometry.h"
#include "game/run/levels/road_tuning.h"
#include "game/run/levels/run_progress.h"
#include "game/run/wall/breakable_obstacle.h"
#include "game/run/wall/level_end.h"
#include "game/ui/audio/haptics.h"

namespace qs {
namespace {

// From the camera. Models appear beyond the thickest fog; labels any further away would only be clutter.
constexpr float ModelDistance = 190;
constexpr float LabelDistance = 60;

bool IsStanding(const Ref<BreakableObstacle>& block) { return block->node().IsActiveSelf(); }

bool AreBlocksWeakened() { return Progress().hasPrestigeUpgrade(UpgradeType::WeakenedObstacles); }

/// The diamonds are spread over the row, beginning with the gem's block.
bool CarriesDiamond(int index, int gemIndex) {
    // Must share no factor with `BlocksPerRow`; otherwise several blocks get the same rank and the
    // number of diamonds is off.
    constexpr int Stride = 3;
    // Adding `BlocksPerRow` keeps the left side from going negative. If a row had ten blocks, its
    // gem at 4 and three diamonds, blocks 4, 1 and 8 would get ranks 0, 1 and 2 and carry them.
    return (index - gemIndex + BlocksPerRow) * Stride % BlocksPerRow < RoadTuning::Get().diamondsPerRow;
}

}  // namespace

void LevelEndPart::Init(int blockHealth) {
    actualValue = blockHealth;
    const bool paysOut = UsesMainChapterProgression(CurrentGameMode());
    const int eraIndex = CurrentEraIndex();
    const bool isWeakened = AreBlocksWeakened();
    for (int i = 0; i < Count(breakableObstacles); ++i) {
        BreakableObstacle& block = *breakableObstacles[i];
        // The scroll slot gets no diamond, because `SwapInScrollBlock` may later destroy that
        // block.
        block.hasDiamond = paysOut && i != entitySpawnIndexes.scroll && CarriesDiamond(i, entitySpawnIndexes.gem);
        block.Init(actualValue, actualValue, *this, eraIndex, isWeakened, paysOut && i == entitySpawnIndexes.gem);
    }
}

void LevelEndPart::InitDisableObstacle(int index) { breakableObstacles.at(index)->node().SetActive(false); }

int LevelEndPart::GetBrokenObstacleCount() const {
    return Count(breakableObstacles) - static_cast<int>(std::ranges::count_if(breakableObstacles, IsStanding));
}

float LevelEndPart::BrokenShare() const {
    // Without the cast, whole-number division would give 0 until the last block broke; 3 of 10
    // gives 0.3. The row must have at least one block.
    return static_cast<float>(GetBrokenObstacleCount()) / Count(breakableObstacles);
}

void LevelEndPart::ShowProgress() {
    if (auto* collider = node().Require<Collider>()) collider->SetEnabled(!AreAllObstaclesBroken());
    if (view_.groundImage) view_.groundImage->fillAmount = BrokenShare();
}

void LevelEndPart::RevealAt(float distance) {
    if (distance < ModelDistance) ShowModels();
    // The distance is tested first, so the flag is set only when the labels are really shown. At
    // 100 a row has models but no labels, at 50 both.
    if (distance < LabelDistance && !std::exchange(showsLabels_, true)) {
        for (const auto& block : breakableObstacles) block->ShowLabel();
    }
}

void LevelEndPart::ShowModels() {
    // `groundImage` doubles as the mark that the row has been built, so repeated calls do nothing.
    if (view_.groundImage) return;
    view_ = BuildRowView(node());
    view_.groundImage->fillAmount = BrokenShare();
    for (const auto& block : breakableObstacles) {
        if (IsStanding(block)) block->ShowModel();
    }
}

void LevelEndPart::Interact(Node& interactor) {
    // The leftmost standing block takes the touch; with none left, nothing happens.
    const auto standing = std::ranges::find_if(breakableObstacles, IsStanding);
    if (standing != breakableObstacles.end()) (*standing)->Interact(interactor);
}

// The block must be in its row's list, since a failed search yields the list's size as index. It
// must also be inactive by now, or the fill and the completion check still count it as standing.
void LevelEndPart::RegisterBrokenObstacle(BreakableObstacle& obstacle) {
    const auto wall = LevelEnd::Instance();
    const auto indexIn = [](const auto& list, auto entry) {
        return static_cast<int>(std::ranges::find(list, entry) - list.begin());
    };
    wall->RegisterBrokenObstacle(indexIn(wall->LevelEndParts, RefTo(this)),
                                 indexIn(breakableObstacles, RefTo(obstacle)));

    // Percent damage can break a block in a row that was too far away to have been built.
    ShowModels();
    Tween::Fill(view_.groundImage, BrokenShare(), 0.2f).SetEase(Ease::OutBack);
    if (AreAllObstaclesBroken()) LaunchCompletedAnimation();
}

void LevelEndPart::LaunchCompletedAnimation() {
    isCompleted = true;
    if (auto* collider = node().Require<Collider>()) collider->SetEnabled(false);
    Tween::Scale(view_.barrier, {1, 0, 1}, 0.2f).SetEase(Ease::InBack).OnComplete(this, [this] {
        view_.barrier->SetActive(false);
    });
    Tween::Scale(view_.ringImage, 1.5f, 0.5f).SetEase(Ease::OutCubic);
    Tween::Fade(view_.ringImage, 0, 0.5f).SetEase(Ease::InCubic);
    Tween::Fade(view_.groundImage, 0.65f, 0.5f).SetEase(Ease::InCubic);
    Tween::Fade(view_.checkMark, 0.8f, 0.5f).SetEase(Ease::InCubic);
    TheEvents<LevelEvents>().OnLevelEndPartCompleted.Invoke();
    groundShake_ = Tween::ShakeRotation(view_.groundTransform, {0, 2, 0}, 1, 15).SetLoops(Forever);
}

void LevelEndPart::DealPercentDamage(float percent) {
    ParticleManager::Instance()->LaunchMagicExplosion(node().Position() + road::BlocksAhead * Axis::Forward, 8);
    // A share of the starting health, not of what is left, rounded up: 0.25 of 10 gives 3.
    const auto damage = static_cast<float>(CeilToInt(actualValue * percent));
    for (const auto& block : breakableObstacles) {
        if (IsStanding(block)) block->DealDamage(damage);
    }
}

void LevelEndPart::ResetBreakableObstacles() {
    for (int i = 0; i < Count(breakableObstacles); ++i) {
        const Ref<BreakableObstacle> block = breakableObstacles[i];
        if (IsStanding(block)) continue;
        // From here on the block counts as standing, even at scale 0, so `ShowProgress` below
        // finds a full row.
        block->node().SetActive(true);
        block->ShowModel();
        block->node().SetScale(0);
        Tween::Scale(block, 1, 0.5f).SetDelay(0.1f * i).SetEase(Ease::OutBack);
    }
    isCompleted = false;
    ShowProgress();
}

Task LevelEndPart::Sink() {
    ShowModels();
    // The shake loops forever and would keep turning the transform that is rotated below.
    groundShake_.Kill();
    Tween::Scale(view_.groundTransform, 0, 0.5f).SetEase(Ease::InBack);
    Tween::Rotate(view_.groundTransform, Random::InsideUnitSphere() * 360.f, 0.5f).SetEase(Ease::Linear);
    co_await Tween::LocalMoveY(node(), -7, 0.5f).SetEase(Ease::InBack);
    node().SetActive(false);
}

Ref<BreakableObstacle> LevelEndPart::BlockToReplace() const {
    if (!HasIndex(breakableObstacles, entitySpawnIndexes.scroll)) return nullptr;
    const Ref<BreakableObstacle> block = breakableObstacles[entitySpawnIndexes.scroll];
    return IsStanding(block) ? block : nullptr;
}

BreakableObstacle& LevelEndPart::SwapInScrollBlock(BreakableObstacle& replaced) {
    BreakableObstacle& block = BuildScrollBlock(node(), replaced.node().LocalPosition());
    // The new block takes over the row's health, but neither the weakening nor a gem.
    block.Init(actualValue, actualValue, *this, CurrentEraIndex(), false, false);
    // Catches up with what the row already shows. Whatever is not shown yet comes later, through
    // the list that the block joins below.
    if (view_.groundImage) block.ShowModel();
    if (showsLabels_) block.ShowLabel();
    block.node().SetScale(0);
    // Its position has been read by now, and callers must not use `replaced` afterwards. The slot
    // is reused, so the other blocks keep the indexes under which their breaks are registered.
    replaced.node().Destroy();
    breakableObstacles[entitySpawnIndexes.scroll] = block;
    return block;
}

void LevelEndPart::InitCreateScrollObstle() {
    if (const auto replaced = BlockToReplace())
        Tween::Scale(SwapInScrollBlock(*replaced), 1, 0.5f).SetEase(Ease::OutBack);
}

Task LevelEndPart::CreateScrollObstle(int rowIndex) {
    const Ref<BreakableObstacle> replaced = BlockToReplace();
    if (!replaced) co_return;
    // Read before the shake below moves the block.
    const Vec3 place = replaced->node().LocalPosition();

    Tween::ShakePosition(replaced, {1, 0, 1}, 1.5f, 25);
    co_await Tween::Scale(replaced, 2.2f, 1.5f).SetEase(Ease::OutSine);
    co_await Tween::Scale(replaced, 0, 0.3f).SetEase(Ease::InBack);

    const Ref<BreakableObstacle> block = SwapInScrollBlock(*replaced);
    block->node().SetLocalPosition(place + 10.f * Axis::Up);
    // Lets the rows land one after another: row 10 falls half a second after row 0.
    co_await Seconds(0.05f * rowIndex);
    Tween::Scale(block, 1, 0.5f).SetEase(Ease::OutBack);
    co_await Tween::LocalMoveY(block, place.y, 0.5f).SetEase(Ease::InBack);
    Haptics::Medium();
    Tween::PunchScale(block, {0.5f, -0.5f, 0.5f}, 0.5f);
}

}  // namespace qs
