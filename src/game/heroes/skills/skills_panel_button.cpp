/*
 * Puts the button that opens the skills panel on a tile of the side stack. The builder binds the
 * tile's click to the component, whose handler reaches the panel through its singleton.
 */
#include "game/heroes/skills/skills_panel_button.h"

#include "game/heroes/skills/skills_panel.h"
#include "game/ui/kit/kit.h"

namespace qs {

void SkillsPanelButton::HandleOnClick() { SkillsPanel::Instance()->OpenPanel(); }

SkillsPanelButton& BuildSkillsPanelButton(Node& sideStack) {
    kit::TileButton& tile = kit::Named("SkillsButton", kit::SideButton(sideStack, "skill_card", "Skills"));
    auto& button = tile.node().Add<SkillsPanelButton>();
    button.buttonHeroImage = kit::Icon(tile, {}, At::TopRight(52, 52, -14, -10));
    tile.onClick.Add(button, &SkillsPanelButton::HandleOnClick);
    return button;
}

}  // namespace qs
