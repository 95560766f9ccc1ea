#include "game/run/weapons/weapon_stack_layout.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/equipment/gear/gear_box.h"
#include "game/run/effects/manual_blast_particle.h"
#include "game/ui/kit/theme.h"

namespace qs {
namespace {

Image& AddPlate(Node& parent, std::string name, Vec2 position, Vec2 size, Color color, BoxStyle style) {
    Node& node = parent.AddChild(std::move(name), Vec3(position, 0));
    node.SetSize(size);
    Image& image = node.Add<Image>();
    image.color = color;
    image.box = style;
    return image;
}

Text& AddLabel(Node& parent, std::string name, Vec2 position, float width, float fontSize, Color color = Color::White) {
    Node& node = parent.AddChild(std::move(name), Vec3(position, 0));
    node.SetSize({width, 0});
    Text& text = node.Add<Text>();
    text.fontSize = fontSize;
    text.color = color;
    return text;
}

/// At rest only its left end, with the level, shows beside the equipped box.
void BuildBanner(WeaponStackView& view) {
    Node& banner = view.root->AddChild("Banner", {-30, 0, 0});
    view.levelUpTextParent = banner;
    AddPlate(banner, "Plate", {0, 0}, {140, 78}, Theme::Indigo, {.radius = 16, .outline = 4, .highlight = 0.25f});
    view.equippedWeaponLevelText = AddLabel(banner, "Level", {-46, 0}, 40, 32);
    view.equippedWeaponLevelText->sizeTagBase = 19;
    view.levelUpText = AddLabel(banner, "LevelUp", {14, 0}, 74, 24, Theme::Gold);
    view.levelUpText->SetText("LEVEL\nUP!");
}

void BuildGearSection(WeaponStackView& view) {
    Node& section = view.root->AddChild("GearWeapon", {-92, -100, 0});
    view.gearSection = section;
    view.equippedWeaponGearBox = BuildGearBox(section);
    view.equippedWeaponGearBox->node().SetScale(66 / GearBox::Size);
    view.equippedGearWeaponDamageText = AddLabel(section, "Damage", {0, -46}, 90, 26, Theme::Gold);
}

}  // namespace

WeaponStackView BuildWeaponStackView(Node& layer) {
    Node& root = layer.AddChild("WeaponStack");
    root.SetAnchor({1, 0.5f});
    root.SetAnchoredPosition({-70, -30});
    // It grows to full size as the run starts.
    root.SetScale(0.8f);

    WeaponStackView view{.root = root};
    view.hologramImage = AddPlate(root, "Hologram", {8, -70}, {150, 320}, Color::Hex(0x6fd8ff, 0.6f),
                                  {.radius = 60, .softness = 40});
    view.hologramImage->node().SetActive(false);
    BuildBanner(view);
    BuildGearSection(view);
    view.parentTransform = root.AddChild("Stacked", {20, -96, 0});
    view.parentTransform->SetScale(1.4f);
    view.equippedWeaponSpawnPoint = root.AddChild("Equipped");
    view.equippedWeaponDamageText = AddLabel(root, "Damage", {0, 78}, 124, 36, Theme::Gold);
    view.mergeBlastParticle = root.AddChild("MergeBlast").Add<ManualBlastParticle>();
    return view;
}

}  // namespace qs
