#pragma once

#include "engine/async/task.h"
#include "game/core/mono_singleton.h"

namespace qs {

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
