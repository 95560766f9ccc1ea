/*
 * Shows a health value as a bar and a shortened number, and builds that bar. The first call fixes
 * the range from zero to the maximum; later ones change just the value and the text.
 */
#include "game/run/raids/tower_ui.h"

#include "game/core/util/texts.h"
#include "game/ui/kit/surfaces.h"

namespace qs {

void TowerUI::InitHealthUI(float maxHealth) {
    healthSlider->SetRange(0, maxHealth);
    UpdateHealthUI(maxHealth);
}

void TowerUI::UpdateHealthUI(float currentHealth) {
    healthSlider->SetValue(currentHealth);
    healthText->SetText(Extentions::ToStringShortenedNumber(currentHealth));
}

TowerUI& BuildTowerUI(Node& parent, At at) {
    kit::ProgressBar& bar = kit::Named("BossHealth", kit::Bar(parent, Theme::Red, at));
    kit::Icon(bar, "💀", At::Left(68, 68, -30, 2));
    auto& ui = bar.node().Add<TowerUI>();
    ui.healthSlider = bar;
    ui.healthText = bar.label;
    return ui;
}

}  // namespace qs
