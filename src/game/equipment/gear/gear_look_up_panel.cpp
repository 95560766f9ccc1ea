#include "game/equipment/gear/gear_look_up_panel.h"

#include <fmt/format.h>

#include "game/equipment/gear/gear_rules.h"
#include "game/equipment/gear/gear_types.h"

namespace qs {

GearLookUpPanel::GearLookUpPanel(const GearItemView& view) : view_(view) {
    view_.popup.close->onClickBound.Add(this, &GearLookUpPanel::ClosePanel);
}

void GearLookUpPanel::OpenPanel(const GearData& gearData, Rarity rarity) {
    view_.popup.Show();
    ShowGearItem(view_, &gearData, rarity);
    // Not owned, it has no level of its own: the level and value are those of a new piece.
    const int cap = GetRarityLevelCap(rarity);
    view_.levelText->SetText(fmt::format("LVL: 1 / {}", cap + 1));
    const GearUpgradeAttribute& main = gearData.gearBaseAttribute;
    view_.attributeValueText->SetText(main.ValueText(gearData.BaseValueAt(0)));
}

void GearLookUpPanel::ClosePanel() { view_.popup.Hide(); }

GearLookUpPanel& BuildGearLookUpPanel(Node& layer) {
    const GearItemView view = BuildGearItemView(layer, {660, 960});
    return view.popup.root->Add<GearLookUpPanel>(view);
}

}  // namespace qs
