#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/progression/incremental/pre_run_card.h"

namespace qs {

/// The card of one pre-run upgrade, with its level and its prices.
class IncrementalButton : public Component {
public:
    /// The stem of its keys.
    std::string IncrementalName;
    int IncrementalLevel = 0;
    std::vector<int> IncrementalPrices;

    PreRunCardView card;
    Ref<Text> IncrementalCurrentValueText;
    Ref<Text> IncrementalNextValueText;
    Ref<Image> UpgradeArrows;
    Ref<Text> discountText;

    std::string LevelKey() const { return IncrementalName + "Level"; }
    std::string ProgressionKey() const { return IncrementalName + "Progression"; }
    int GetPrice() const { return ClampedAt(IncrementalPrices, IncrementalLevel); }
    /// The top level's price is never paid.
    bool IsMaxed() const { return IncrementalLevel >= Count(IncrementalPrices) - 1; }

    void SetDiscountText(float discount);
    void ShowAffordability(bool canPay, Color affordableColor);
    void PlayArrowAnimation();
};

IncrementalButton& BuildIncrementalButton(Node& row, PreRunCardSlot slot, const std::string& name,
                                          const std::string& icon, Color color);

}  // namespace qs
