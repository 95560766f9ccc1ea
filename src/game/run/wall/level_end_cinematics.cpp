/*
 * Runs the timed shows of the wall: clearing completed rows after a crash, damaging row after row,
 * dropping in scroll blocks and raising the wall again. The public methods return without waiting
 * for the show, which goes on in routines. These share the rows' `isDisabled` flag, which decides
 * who keeps a place in the wall. Waits are matched by hand to the lengths of tweens, some of them
 * in `LevelEndPart`, so the two must be changed together.
 */
#include <algorithm>

#include "engine/render/virtual_camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "game/core/game_manager.h"
#include "game/core/util/extentions.h"
#include "game/run/camera/camera_manager.h"
#include "game/run/levels/road_geometry.h"
#include "game/run/wall/level_end.h"
#include "game/run/wall/level_end_part.h"
#include "game/run/wall/wall_sign.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {
namespace {

constexpr float PanelDelay = 1;

void SwitchCamera(int index) { CameraManager::Instance()->ActivateVirtualCamera(index); }

/// The two cameras of the crash follow the player, who before the run is nowhere near the wall.
void TurnCrashCamerasTo(Node& wall) {
    for (const int index : {CameraIndex::Crash, CameraIndex::WallOverview}) {
        VirtualCamera& camera = *CameraManager::Instance()->vcams.at(index);
        camera.follow = camera.lookAt = wall;
    }
}

}  // namespace

void LevelEnd::CheckForLevelEndPartCompletion() {
    sign->Stop();
    if (std::ranges::any_of(LevelEndParts, [](const auto& part) { return part->isCompleted; })) {
        StartRoutine(ClearCompletedParts());
    } else {
        GameManager::Instance()->SuccessLevel(PanelDelay);
    }
}

Task LevelEnd::ClearCompletedParts() {
    SwitchCamera(CameraIndex::Crash);
    if (auto* hud = UIManager::Instance()->gamePanel->Require<CanvasGroup>()) Tween::Fade(*hud, 0, 0.5f);
    sign->ResetSignPosition();
    co_await Seconds(0.1f);
    SwitchCamera(CameraIndex::WallOverview);
    co_await Seconds(0.5f);

    int removed = 0;
    for (const auto& part : LevelEndParts) {
        if (part->isDisabled || !part->AreAllObstaclesBroken()) continue;
        // The routine sets `isDisabled` before its own delay, so the rearranging below already
        // skips these rows. With two of them, they sink at 1 and 1.2 seconds, while the others
        // start to slide at 0.9.
        StartRoutine(DisableLevelEndPart(part, 1 + 0.2f * removed++));
    }
    co_await Seconds(0.2f * removed + 0.5f);
    RearrangeLevelEndParts();
    SetCompletionPercentageText();
    co_await Seconds(0.5f);
    GameManager::Instance()->SuccessLevel(PanelDelay);
}

Task LevelEnd::DisableLevelEndPart(Ref<LevelEndPart> part, float delay) {
    part->isDisabled = true;
    co_await Seconds(delay);
    co_await part->Sink();
    SetCompletedPartsText();
}

/// Slides the rows, but for those `staying`, to their places in a wall without gaps.
void LevelEnd::RearrangeLevelEndParts(const std::vector<Ref<LevelEndPart>>& staying) {
    const auto slideSeconds = [](int place) { return 0.4f + 0.075f * place; };
    // Counts only rows that are not disabled: with row 1 gone, row 2 moves to place 1. After the
    // loop it is the place behind the last row, where the finish goes.
    int place = 0;
    for (const auto& part : LevelEndParts) {
        if (part->isDisabled) continue;
        // A staying row gets no tween but still takes up a place, so the rows behind leave room
        // for it.
        if (std::ranges::find(staying, part) == staying.end()) {
            const float seconds = slideSeconds(place);
            Sequence(part)
                .Append(Tween::PunchScale(part, 0.25f, seconds, 0, 0))
                .Join(Tween::LocalMoveZ(part, road::RowSpacing * place, seconds).SetEase(Ease::InBack))
                .Append(Tween::PunchScale(part, {0.15f, 0, 0}, seconds));
        }
        ++place;
    }
    PlaceFinish();
    Tween::LocalMoveZ(LevelEndFinish, road::RowSpacing * place, slideSeconds(place)).SetEase(Ease::OutBack);
}

void LevelEnd::DealPercentDamageToAllParts(float percent) { StartRoutine(DamageRowByRow(percent)); }

Task LevelEnd::DamageRowByRow(float percent) {
    // The loop holds a reference into `LevelEndParts` across each wait, so the list must not
    // change size while this runs.
    for (const auto& part : LevelEndParts) {
        if (part->isDisabled) continue;
        co_await Seconds(0.15f);
        part->DealPercentDamage(percent);
    }
}

void LevelEnd::CreateScrollObstacles() { StartRoutine(ShowScrollObstacles()); }

Task LevelEnd::ShowScrollObstacles() {
    const Ref<CanvasGroup> ui = UIManager::Instance()->uiCanvasGroup;
    SwitchCamera(CameraIndex::WallOverview);
    Extentions::FadeCanvasOut(ui, 0.2f);
    co_await Seconds(0.1f);
    SwitchCamera(CameraIndex::ScrollBlocks);
    for (int row = 0; row < Count(LevelEndParts); ++row) StartRoutine(LevelEndParts[row]->CreateScrollObstle(row));
    // Covers the rows' own show: row 20 swaps its block after 1.8 seconds, waits 1 more and lands
    // 0.5 later, at 3.3.
    co_await Seconds(4);
    SwitchCamera(CameraIndex::PreGame);
    co_await Seconds(2);
    Extentions::FadeCanvasIn(ui, 0.2f);
}

void LevelEnd::ResetLevelEnd() {
    TurnCrashCamerasTo(node());
    SwitchCamera(CameraIndex::WallOverview);
    Tween::Delay(this, 0.1f, [] {
        SwitchCamera(CameraIndex::Crash);
        const auto ui = UIManager::Instance();
        for (const auto& layer :
             {ui->gamePanel, ui->preGamePanel, ui->constantPanel, ui->panelsPanel, ui->navigationPanel}) {
            Extentions::FadeCanvasOut(layer->GetOrAdd<CanvasGroup>(), 0.2f);
        }
    });
    StartRoutine(ShowRebuild());
}

Task LevelEnd::ShowRebuild() {
    std::vector<Ref<LevelEndPart>> levelEndPartsToReset;
    for (const auto& part : LevelEndParts) {
        // Clearing the flag first lets the rearranging count these rows again, so each place
        // equals the row's index and the others slide back to make room.
        if (std::exchange(part->isDisabled, false)) levelEndPartsToReset.push_back(part);
    }
    RearrangeLevelEndParts(levelEndPartsToReset);

    for (int i = 0; i < Count(levelEndPartsToReset); ++i) {
        Node& row = levelEndPartsToReset[i]->node();
        const float delay = 0.5f + 0.1f * i;
        row.SetActive(true);
        // Stops tweens still running on the row, which would pull against the ones started below.
        Tween::KillAll(row);
        row.SetScale(0);
        // Lowers the row while a scale of 0 keeps it out of sight; the rise begins at 0.5 seconds
        // or later, when this has ended.
        Tween::LocalMoveY(row, -10, 0.1f).SetEase(Ease::OutBack);
        Tween::LocalMoveY(row, 0, 1).SetDelay(delay).SetEase(Ease::OutBack);
        Tween::Scale(row, 1, 0.5f).SetDelay(delay).SetEase(Ease::OutBack);
    }

    // The last of n rows starts at 0.5 + 0.1 * (n - 1) and rises for 1 second: with three rows
    // that ends at 1.7, and the wait at 1.8.
    co_await Seconds(1.5f + 0.1f * Count(levelEndPartsToReset));
    for (const auto& part : LevelEndParts) part->ResetBreakableObstacles();
    SetCompletionPercentageText();
    SetCompletedPartsText();
    SetDifficultyText();
}

}  // namespace qs
