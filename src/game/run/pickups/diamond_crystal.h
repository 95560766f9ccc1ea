#pragma once

#include "game/run/pickups/drop_source.h"

namespace qs {

/// A crystal that drops diamonds while it is shot.
class DiamondCrystal : public DropSource {
public:
    DiamondCrystal();

private:
    void Start() override;
    std::string StageModel(int stage) const override;
    void DropDiamond(bool isDuplicate) override;
    void GiveBreakReward(int breakReward) override;
};

}  // namespace qs
