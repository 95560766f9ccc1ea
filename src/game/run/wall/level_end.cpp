/*
 * Builds the wall, removes what was broken in earlier runs and keeps the sign, the finish and the
 * saved grid up to date. Init creates the rows, prepares the grid of broken blocks and then sets
 * each row's health from the era, the player's progress and the previous world's multiplier.
 * During the run blocks report here as they break, and level events refresh the sign. Raid walls
 * start whole and are neither loaded nor saved when the level finishes.
 */
#include "game/run/wall/level_end.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/storage/prefs.h"
#include "game/core/events/events.h"
#include "game/core/events/level_events.h"
#include "game/core/flow/level_manager.h"
#include "game/core/game_config.h"
#include "game/core/game_mode.h"
#include "game/persistence/gameplay_save_scope_storage.h"
#include "game/persistence/saved_keys.h"
#include "game/run/levels/road_geometry.h"
#include "game/run/levels/run_progress.h"
#include "game/run/troops/troop_manager.h"
#include "game/run/wall/level_end_part.h"
#include "game/run/wall/wall_sign.h"

namespace qs {
namespace {

/// From the last row's origin to the trigger behind it.
constexpr float FinishBehindLastRow = 12;

bool IsRaidWall() {
    const GameMode mode = CurrentGameMode();
    return mode == GameMode::BreakThrough || mode == GameMode::TimeTravel;
}

int RowCount() {
    const int wanted = IsRaidWall() ? RaidWallRows : CurrentEra()->levelEndLenght;
    // The health table limits the count because each row looks up its own entry in it.
    return std::max(1, std::min({wanted, MaxWallRows, Count(Config().levelEndBlockHealths)}));
}

// Negative once the target is passed: 10 desired and 12 reached give -2. Subtracting as doubles
// avoids integer overflow before the result is clamped.
int Shortfall(int desired, int reached) { return SaturateToInt(static_cast<double>(desired) - reached); }

WallHardness CurrentHardness(float additionalMultiplier) {
    const auto levels = LevelManager::Instance();
    const ChapterData& era = *CurrentEra();
    return {
        .pacing = {.eraIndex = CurrentEraIndex(),
                   .levelsLeft = Shortfall(era.desiredChapterCompleteLevelCount, levels->GetWorldPlayedLevelCount()),
                   .prestigesLeft = Shortfall(era.desiredChapterPrestigeCount, levels->GetWorldPrestigeCount()),
                   .levelsSincePrestige = levels->GetPlayedLevelCountAfterPrestige()},
        .isFirstLevel = levels->levelNo == 0,
        .damageMultiplier = era.damageMultiplier,
        .levelEndHardnessMultiplier = era.levelEndHardnessMultiplier,
        .previousWorldDPSMultiplier = TroopManager::Instance()->PreviousWorldDPSMultiplier,
        .levelEndAdditionalMultiplier = additionalMultiplier,
        .overallHardnessMultiplier = era.overallHardnessMultiplier,
    };
}

}  // namespace

void LevelEnd::Init() {
    LevelEvents& events = TheEvents<LevelEvents>();
    // The rows come first, since their count sizes the grid, and the grid must be filled before
    // InitLevelEndParts asks it which blocks are gone.
    LevelEndParts = ConstructLevelEnd(node(), RowCount());
    if (IsRaidWall()) {
        node().Translate(-road::RaidWallShift * Axis::Forward);
        brokenObstacles_ = BrokenGrid(Count(LevelEndParts), BlocksPerRow);
    } else {
        LoadWall();
        events.OnLevelFinished.Add(this, &LevelEnd::SaveBrokenObstacles);
    }
    InitLevelEndParts(1);

    BuildNewWorldGate(*LevelEndFinish, *NextEra(), Progress().nextIndex());
    // The sign counts broken blocks and finished rows, so it is written after the rows have been
    // set up.
    SetCompletionPercentageText();
    SetCompletedPartsText();

    events.OnBreakaleObstacleBroken.Add(this, &LevelEnd::SetCompletionPercentageText);
    events.OnLevelEndPartCompleted.Add(this, &LevelEnd::SetCompletedPartsText);
    events.OnLevelEndPartCompleted.Add(this, &LevelEnd::SetDifficultyText);
}

void LevelEnd::LoadWall() {
    brokenObstacles_ =
        BrokenGrid(Count(LevelEndParts), BlocksPerRow, GameplaySaveScopeStorage::GetString(BrokenObstaclesKey));

    // On the first level of their era the heroes' tutorial brings the scroll blocks in.
    const int eraIndex = CurrentEraIndex();
    // True during the first level of the scroll era alone; in later eras, or after one played
    // level, the scroll blocks are set up right here.
    const bool awaitsTutorial = eraIndex == FirstScrollEra && LevelManager::Instance()->GetWorldPlayedLevelCount() == 0;
    for (int row = 0; row < Count(LevelEndParts); ++row) {
        LevelEndParts[row]->entitySpawnIndexes = GetRandomIndexes(row, eraIndex);
        if (eraIndex >= FirstScrollEra && !awaitsTutorial) LevelEndParts[row]->InitCreateScrollObstle();
    }
}

void LevelEnd::InitLevelEndParts(float mult) {
    const WallHardness hardness = CurrentHardness(levelEndAdditionalMultiplier);
    for (int row = 0; row < Count(LevelEndParts); ++row) {
        LevelEndPart& part = *LevelEndParts[row];
        // The table value times mult is clamped to the int range. The result is kept as rowHealth,
        // which the sign's difficulty is later judged by.
        part.rowHealth = SaturateToInt(Config().levelEndBlockHealths.at(row) * mult);
        part.Init(BlockHealth(hardness, part.rowHealth, row, Count(LevelEndParts)));
        for (int i = 0; i < BlocksPerRow; ++i) {
            // Blocks broken in earlier runs are taken out before the progress is shown and the row
            // is tested, so a fully broken row is switched off at once.
            if (brokenObstacles_.IsBroken(row, i)) part.InitDisableObstacle(i);
        }
        part.ShowProgress();
        part.isDisabled = part.AreAllObstaclesBroken();
        part.node().SetActive(!part.isDisabled);
    }
    InitRearrangeLevelEndParts();
}

void LevelEnd::InitRearrangeLevelEndParts() {
    int place = 0;
    for (const auto& part : LevelEndParts) {
        // The place advances for standing rows only, which closes the gaps: if rows 0 and 1 of
        // four are gone, row 2 moves to the front and row 3 stands one spacing behind it.
        if (!part->isDisabled) part->node().SetLocalPosition(road::RowSpacing * place++ * Axis::Forward);
    }
    PlaceFinish();
}

void LevelEnd::PlaceFinish() {
    if (LevelEndParts.empty()) return;  // after a start-up that failed
    // Multiplying by the forward axis keeps just the z of the last row, so the finish stays on the
    // centre line. A row at z 100 puts it at 112.
    LevelEndFinish->SetPosition(LevelEndParts.back()->node().Position() * Axis::Forward +
                                FinishBehindLastRow * Axis::Forward);
}

void LevelEnd::Update() {
    const auto camera = Camera::Main();
    if (!camera) return;
    const float eye = camera->node().Position().z;
    for (const auto& part : LevelEndParts) {
        // Rows are revealed by their distance from the camera along the road, which lets blocks
        // put off building their looks. Rows switched off are passed over.
        if (part->node().IsActiveSelf()) part->RevealAt(std::abs(part->node().Position().z - eye));
    }
}

void LevelEnd::RegisterBrokenObstacle(int partIndex, int obstacleIndex) {
    // A block outside the grid changes nothing and causes no save.
    if (!brokenObstacles_.Contains(partIndex, obstacleIndex)) return;
    brokenObstacles_.Break(partIndex, obstacleIndex);
    // Saved at each break, so the progress does not wait for the level to finish.
    if (UsesMainChapterProgression(CurrentGameMode())) SaveBrokenObstacles();
}

void LevelEnd::SaveBrokenObstacles() const {
    // Calls that come in any other game state leave the stored wall as it is.
    if (CurrentGameState() != GameState::Playing) return;
    GameplaySaveScopeStorage::SetString(BrokenObstaclesKey, brokenObstacles_.ToString());
    Prefs::Flush();
}

int LevelEnd::GetTotalBrokenObstaclesCount() const {
    int broken = 0;
    for (const auto& part : LevelEndParts) broken += part->GetBrokenObstacleCount();
    return broken;
}

float LevelEnd::GetCompletionPercentage() const {
    // A fraction from 0 to 1. The lower bound of 1 avoids dividing by zero when there are no rows.
    return static_cast<float>(GetTotalBrokenObstaclesCount()) / std::max(Count(LevelEndParts) * BlocksPerRow, 1);
}

int LevelEnd::GetCompletedPartCount() const {
    // Rows cleared before this run are disabled and those cleared during it are completed; either
    // mark counts, and a row with both counts once.
    return static_cast<int>(
        std::ranges::count_if(LevelEndParts, [](const auto& part) { return part->isDisabled || part->isCompleted; }));
}

void LevelEnd::SetCompletionPercentageText() { sign->ShowPercentage(GetCompletionPercentage()); }

void LevelEnd::SetCompletedPartsText() { sign->ShowParts(GetCompletedPartCount(), Count(LevelEndParts)); }

void LevelEnd::SetDifficultyText() {
    // The number of finished rows serves as the index of the next one: after 3, the row at index 3
    // is judged. Once all are finished the index is clamped to the last row.
    const int rowHealth = ClampedAt(LevelEndParts, GetCompletedPartCount())->rowHealth;
    sign->ShowDifficulty(DifficultyIndex(rowHealth, TroopManager::Instance()->CalculateDPS()));
}

void LevelEnd::MoveSignWithPlayer() { sign->MoveWithPlayer(); }

namespace {

const SavedKey SavedKeys[] = {SavedKey::Carried({"BrokenObstacles", LevelEnd::BrokenObstaclesKey, ""})};

}  // namespace

}  // namespace qs
