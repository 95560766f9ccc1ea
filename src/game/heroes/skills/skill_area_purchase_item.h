#pragma once

#include "engine/scene/node.h"
#include "game/heroes/skills/skill_area_steps.h"

namespace qs {

class CanvasGroup;
class Image;
class Text;

/// The tile of one step on a skill area's board.
class SkillAreaPurchaseItem : public Component {
public:
    Ref<CanvasGroup> group;
    Ref<Image> backgroundImage;
    Ref<Image> skillIconImage;
    Ref<Text> skillCostText;

    /// Takes the look of a step that lies so many after the current one; a purchased one lies before it.
    void ShowState(int stepsAhead, float seconds);
};

/// `iconIndex` counts the upgrades since the last draw, which makes it the rarity that the step gives.
SkillAreaPurchaseItem& BuildSkillAreaPurchaseItem(Node& row, SkillAreaPurchaseableUpgrade step, int index,
                                                  int iconIndex);

}  // namespace qs
