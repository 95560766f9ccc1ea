#include "game/run/weapons/weapon_stack_layout.h"

#include "game/run/effects/manual_blast_particle.h"
#include "game/ui/kit/kit.h"

namespace qs {
namespace {

Text& AddDamageLabel(Node& parent, float size, At at) {
    Text& label = kit::Named("Damage", kit::Label(parent, "", size, at));
    label.color = Theme::Gold;
    return label;
}

/// Hidden behind the equipped box at rest; it slides out to the left when the weapon levels up.
void BuildBanner(WeaponStackView& view) {
    Node& banner = view.root->AddChild("Banner", {WeaponStackView::ColumnX, 0, 0});
    banner.SetScale(0);
    view.levelUpTextParent = banner;
    kit::Card(banner, Theme::Indigo, At::Size(140, 78));
    view.equippedWeaponLevelText = kit::Label(banner, "", 32, At::Center(40, 0, -46));
    // Large enough that "LV" stays readable while the stack rests at its smaller scale.
    view.equippedWeaponLevelText->sizeTagBase = 15;
    view.levelUpText = kit::Label(banner, "LEVEL\nUP!", 24, At::Center(74, 0, 14));
    view.levelUpText->color = Theme::Gold;
}

void BuildGearSection(WeaponStackView& view) {
    Node& section = view.root->AddChild("GearWeapon", {-58, -96, 0});
    view.gearSection = section;
    view.equippedWeaponGearBox = section.AddChild("GearBox");
    view.equippedWeaponGearBox->SetSize({66, 66});
    view.equippedGearWeaponDamageText = AddDamageLabel(section, 26, At::Center(90, 0, 0, -58));
}

}  // namespace

WeaponStackView BuildWeaponStackView(Node& layer) {
    Node& root = layer.AddChild("WeaponStack");
    root.SetAnchor({1, 0.5f});
    // Low enough for its damage label to clear the side buttons above it.
    root.SetAnchoredPosition({-60, -60});
    // It grows to full size as the run starts.
    root.SetScale(0.8f);

    WeaponStackView view{.root = root};
    view.hologramImage = kit::Glow(root, Color::Hex(0x6fd8ff), At::Center(220, 400, 8, -70));
    view.hologramImage->node().SetActive(false);
    BuildBanner(view);
    BuildGearSection(view);
    view.parentTransform = root.AddChild("Stacked", {WeaponStackView::ColumnX, -96, 0});
    view.parentTransform->SetScale(1.25f);
    // In the column of the others, as narrow as they are, so that it keeps out of the right lane.
    view.equippedWeaponSpawnPoint = root.AddChild("Equipped", {WeaponStackView::ColumnX, 0, 0});
    view.equippedWeaponDamageText = AddDamageLabel(root, 36, At::Center(96, 0, WeaponStackView::ColumnX - 6, 74));
    view.mergeBlastParticle = root.AddChild("MergeBlast").Add<ManualBlastParticle>();
    return view;
}

}  // namespace qs
