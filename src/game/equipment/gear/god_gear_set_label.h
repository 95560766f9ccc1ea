#pragma once

#include "engine/async/task.h"
#include "engine/scene/node.h"

namespace qs {

/// The ways to where the God set's pieces are sold, which the events answer from their scene builder. Unanswered,
/// neither opens.
struct GodSetShops {
    Task (*openGrowthShop)() = nullptr;
    Task (*openGacha)() = nullptr;
};
GodSetShops& GodSetShopRoutes();

/// On the God set's row: the ways to the growth event's shop and to the gacha, which sell its pieces, once the mine
/// is open.
class GodGearSetLabelUtility final : public Component {
public:
    Ref<Node> unlockedSection;
    Ref<Node> lockedSection;

    void OpenTimedGrowthShop();
    void OpenGachaShop();

private:
    void Start() override;
    Task OpenGrowthShop();
    Task OpenGacha();
};

}  // namespace qs
