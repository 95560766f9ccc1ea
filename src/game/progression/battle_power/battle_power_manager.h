#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

class BattlePowerLabel;

/// One figure for the strength of all the player's collections. It is summed anew whenever it is asked for.
class BattlePowerManager : public MonoSingleton<BattlePowerManager> {
public:
    /// What the companions count, which they answer from their scene builder. Unanswered, the player has no pet
    /// and no mount.
    struct CompanionPowers {
        int (*pets)() = [] { return 1; };
        int (*mounts)() = [] { return 0; };
    };
    static CompanionPowers& Companions();

    void Init();

    int GetBattlePower() const;
    int GetGearBattlePower() const;
    int GetPetBattlePower() const;
    int GetHeroBattlePower() const;
    int GetMountBattlePower() const;
    int GetArtifactBattlePower() const;

    /// Shows the change, if the total is not what it last was.
    void CheckForBattlePointChange();
    void LaunchBattlePointsChangeAnimation(int change, int newTotal);

private:
    /// Built at the first change.
    Ref<BattlePowerLabel> label_;
    int currentBattlePoints = 0;
};

}  // namespace qs
