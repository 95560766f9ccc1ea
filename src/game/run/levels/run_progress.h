#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "game/run/levels/chapter_data.h"
#include "game/run/levels/upgrade_type.h"

namespace qs {

/// What the road, and the features below the progression, read of the player's progress: the era, the anvil, evolve
/// and the prestige upgrades. Progression keeps all of it and answers from its scene builder. Unanswered, the player is
/// at the very start: in era 0, which has no record, having finished, crafted, evolved and upgraded nothing.
struct RunProgress {
    /// The era index that every feature means: the race's own in race gameplay, the normal one otherwise.
    int (*currentIndex)() = [] { return 0; };
    int (*normalIndex)() = [] { return 0; };
    /// The era of that index in the list in use; null without one.
    const ChapterData* (*chapterData)(int eraIndex) = [](int) -> const ChapterData* { return nullptr; };
    /// The era after the current one, the last followed by the first; -1 without eras.
    int (*nextIndex)() = [] { return -1; };
    /// Whether the run that just ended completed a normal era, or a race's.
    bool (*isFinished)() = [] { return false; };
    bool (*isRaceFinished)() = [] { return false; };
    /// The wall's last block was broken: the run completed the era of its mode.
    void (*markFinished)(bool isRace) = [](bool) {};

    /// The anvil's level, which the craft gates take; the weapons it has crafted, and how many crafts each weapon
    /// level takes.
    int (*anvilLevel)() = [] { return 0; };
    int (*craftedWeaponCount)() = [] { return 0; };
    std::vector<int> (*craftingThresholds)() = [] { return std::vector<int>(); };

    /// The level that evolve has reached, which the coin gates take, and what scales the health of its levels.
    int (*evolveLevel)() = [] { return 0; };
    void (*multiplyEvolveHealth)(float factor) = [](float) {};
    /// Fills the evolve bar by so much; and where in the world its fragments fly to, before the camera.
    void (*addEvolveValue)(int value) = [](int) {};
    Vec3 (*evolveTargetPosition)() = [] { return Vec3(); };

    /// The value of a prestige upgrade, and whether a level of it is bought.
    float (*prestigeUpgradeValue)(UpgradeType type) = [](UpgradeType) { return 0.f; };
    bool (*hasPrestigeUpgrade)(UpgradeType type) = [](UpgradeType) { return false; };

    /// The one figure for the strength of all the player's collections; none without the progression.
    std::optional<int> (*battlePower)() = [] { return std::optional<int>(); };
};

RunProgress& Progress();

inline int CurrentEraIndex() { return Progress().currentIndex(); }
inline int CurrentTimelineIndex() { return TimelineIndexOf(CurrentEraIndex()); }
inline const ChapterData* CurrentEra() { return Progress().chapterData(CurrentEraIndex()); }
inline const ChapterData* NextEra() { return Progress().chapterData(Progress().nextIndex()); }

}  // namespace qs
