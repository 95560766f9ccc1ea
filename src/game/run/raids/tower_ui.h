#pragma once

#include "game/core/mono_singleton.h"
#include "game/ui/kit/place.h"

namespace qs {

class Slider;
class Text;

/// The health bar of the tower's boss.
class TowerUI final : public MonoSingleton<TowerUI> {
public:
    Ref<Slider> healthSlider;
    Ref<Text> healthText;

    void InitHealthUI(float maxHealth);
    void UpdateHealthUI(float currentHealth);
};

TowerUI& BuildTowerUI(Node& parent, At at);

}  // namespace qs
