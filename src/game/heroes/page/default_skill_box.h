#pragma once

#include "game/ui/kit/controls.h"

namespace qs {

struct HeroData;

/// Names a hero's built-in skill; a tap opens a bubble that says what it does.
class DefaultSkillBox : public Component {
public:
    Ref<kit::TileButton> infoPanelButton;
    Ref<Node> infoPanel;
    Ref<Text> infoTMP;
    /// Catches the next tap anywhere while the bubble is open.
    Ref<Button> closeInfoPanelButton;

    void SetDefaultSkill(const HeroData& hero);
    void OpenInfo();
    void CloseInfo();
    /// The tap also reaches the button of the page that lies under it.
    void HandleTapWhileOpen();
};

/// The box goes at the foot of `preview`; its bubble covers all else on `page`.
DefaultSkillBox& BuildDefaultSkillBox(Node& preview, Node& page);

}  // namespace qs
