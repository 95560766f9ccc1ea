#pragma once

#include "game/run/pickups/drop_source.h"

namespace qs {

/// A pile that drops money, or race coins in a race, while it is shot.
class MoneySource : public DropSource {
public:
    MoneySource();

private:
    void Start() override;
    std::string StageModel(int stage) const override;
    void DropDiamond(bool isDuplicate) override;
    void GiveBreakReward(int breakReward) override;
};

}  // namespace qs
