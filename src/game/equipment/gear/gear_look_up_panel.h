#pragma once

#include "game/equipment/gear/gear_item_view.h"

namespace qs {

/// A piece at a rarity that the player need not own, as the event shops offer it: what the inspection shows, without
/// its buttons. The piece is not added to the owned gear.
class GearLookUpPanel final : public Component {
public:
    explicit GearLookUpPanel(const GearItemView& view);

    void OpenPanel(const GearData& gearData, Rarity rarity);
    void ClosePanel();
    bool IsOpen() const { return view_.popup.IsShown(); }

private:
    GearItemView view_;
};

GearLookUpPanel& BuildGearLookUpPanel(Node& layer);

}  // namespace qs
