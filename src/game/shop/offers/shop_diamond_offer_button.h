#pragma once

#include <cstdint>

#include "engine/async/task.h"
#include "engine/scene/node.h"
#include "game/ui/kit/controls.h"

namespace qs {

class ExclamationMark;

/// A diamond offer of the shop: free for an advert once a day, or priced in diamonds. The shop has a free one.
class ShopDiamondOfferButton final : public Component {
public:
    static constexpr const char* ReactivationKey = "FreeDiamondClaimReactivationTime";
    static constexpr std::int64_t FreeClaimPeriodSeconds = 24 * 60 * 60;

    bool isFreeButton = true;
    /// The diamonds that a priced offer costs.
    int price = 0;
    /// The diamonds that a free claim pays, or the money that a priced one buys.
    int diamondAmount = 0;
    Ref<kit::TileButton> _button;
    Ref<Node> rvImage;
    Ref<ExclamationMark> exclamation;

    void Init();
    void HandleAffordability();
    void HandleButtonAction();
    /// Unix seconds from which the free claim is ready again.
    /// For tests; nothing in the game asks.
    std::int64_t ReactivationTime() const { return reactivationTime; }

private:
    void ToggleButton(bool active);
    void Claim();
    Task Countdown();

    std::int64_t reactivationTime = 0;
    Routine tickerRoutine;
};

}  // namespace qs
