#pragma once

#include <string>
#include <vector>

#include "game/mine/mine_rules.h"
#include "game/ui/kit/controls.h"

namespace qs {

class MineStream;
class Text;
class TreasureSaveSystem;

/// What a treasure holds, shown on it, and paid when it is opened.
class MineTreasureCell final : public Component {
public:
    int coalCount = 0;
    int rubyCount = 0;
    int gemCount = 0;
    bool destroyed = false;
    Ref<Text> currencyText;

    TreasureReward Reward() const { return {coalCount, rubyCount, gemCount}; }
    void SetReward(const TreasureReward& reward);
    void SetCurrencyText();
};

/// The view of one treasure, over all of its cells. A tap opens it once, for good.
class MineTreasureCluster final : public Component {
public:
    int rMin = 0, rMax = 0, cMin = 0, cMax = 0;
    std::string clusterId;
    Ref<kit::TileButton> button;
    /// Shown only while it is closed: the chest and the figures of what it holds.
    std::vector<Ref<Node>> closeObjects;
    /// Shown once it is opened, in place of its backing: it still stands in the rock, and no blank block stands for it.
    Ref<Node> openedChest;
    Ref<MineTreasureCell> cell;

    void Bind(MineStream& runtime, TreasureSaveSystem& saver, int rMin, int rMax, int cMin, int cMax);
    void SyncFromSave();
    bool IsCollected() const;
    void OnClick();

private:
    TreasureSaveSystem* saver_ = nullptr;
};

}  // namespace qs
