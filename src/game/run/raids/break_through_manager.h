#pragma once

#include <string>

#include "game/core/mono_singleton.h"

namespace qs {

enum class RaidType;

/// The two raids against the wall: its strength, and the crash that loses them. `LevelEndFinish` wins them.
class BreakThroughManager : public MonoSingleton<BreakThroughManager> {
public:
    void FailBreakThrough();
    void FailTimeTravel();
    /// Hardens the wall by how far the player is short of the raid's recommended battle power.
    void AdjustLevelEnd();

private:
    // Before the tap, at which the crowd's bonuses multiply the blocks' health.
    void Start() override { AdjustLevelEnd(); }
    static void Fail(RaidType raidType, std::string text);
};

}  // namespace qs
