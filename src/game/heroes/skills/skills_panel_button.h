#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

class Image;

/// The side button of the skills panel.
class SkillsPanelButton : public MonoSingleton<SkillsPanelButton> {
public:
    /// The hero's picture in its corner.
    Ref<Image> buttonHeroImage;

    void HandleOnClick();
};

SkillsPanelButton& BuildSkillsPanelButton(Node& sideStack);

}  // namespace qs
