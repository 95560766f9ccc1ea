#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "game/progression/prestige/market_tier.h"

namespace qs {

class Image;
class Text;
namespace kit {
class ProgressBar;
}

inline constexpr int TierStarCount = 5;

/// A tier's name over its stars.
struct PrestigeMarketTierLabel {
    Ref<Node> node;
    Ref<Text> tierText;
    std::vector<Ref<Image>> stars;

    void SetLabel(int tier) const;
};

/// The way to the next market tier. It leaves the prestige popup to sit above the prompt while that is open.
class MarketTierSection : public Component {
public:
    PrestigeMarketTierLabel currentMarketTierLabel;
    PrestigeMarketTierLabel nextMarketTierLabel;
    Ref<kit::ProgressBar> marketTierProgressSlider;
    Ref<Text> martketTierNextUpgradeText;

    void Show(MarketTier market);
    void VisitPrompt(Node& prompt);
    void ReturnHome();

private:
    void MoveTo(Node& parent, Vec3 position);

    Ref<Node> home_;
    Vec3 homePosition_{};
};

/// `height` is measured from the window's centre.
MarketTierSection& BuildMarketTierSection(Node& window, float height);

}  // namespace qs
