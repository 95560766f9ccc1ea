/*
 * Builds and fills the tile that stands for one piece of gear or an empty slot. BuildGearBox
 * creates the widgets once; Setup may then run any number of times, and returns the box to a plain
 * state before showing the new piece. Marks such as the equipped check, and a tap action of the
 * caller's own, therefore have to be set after Setup. The box keeps the piece's id and rarity and
 * looks the rest up when tapped.
 */
#include "game/equipment/gear/gear_box.h"

#include <fmt/format.h>

#include "engine/base/math.h"
#include "game/equipment/gear/gear_inspection_panel.h"
#include "game/equipment/gear/gear_look_up_panel.h"
#include "game/equipment/gear/gear_manager.h"
#include "game/equipment/gear/gear_panel.h"
#include "game/ui/kit/kit.h"
#include "game/ui/widgets/button_behaviour.h"
#include "game/ui/widgets/exclamation_mark.h"
#include "game/ui/widgets/item_description_popup.h"
#include "game/ui/widgets/rarity_look.h"

namespace qs {

Sprite GearTypeIcon(GearType type) {
    // Indexed by the enum's number, so the icons have to stand in the order of GearType, and a new
    // type needs one here, or the index runs past the end.
    constexpr const char* Icons[] = {"🪖", "🦺", "💍", "🧤", "🥾", "⚔"};
    return Icons[static_cast<int>(type)];
}

void GearBox::Setup(const GearData* gearData, Rarity rarity) {
    gearID_ = gearData ? gearData->gearID : -1;
    rarity_ = rarity;
    // Drops the action of the piece shown before. An empty slot returns below without a new one,
    // so tapping it does nothing.
    buttonClickedAction = nullptr;
    gearSection->SetActive(gearData);
    emptyItemTypeIcon->node().SetActive(!gearData);
    equippedLabel->SetActive(false);
    upgradeArrow->SetActive(false);
    exclamationMark->ToggleExlamation(false);
    if (!gearData) {
        emptyItemTypeIcon->sprite = GearTypeIcon(defaultGearType);
        rarityBackground->color = Theme::Grey;
        return;
    }
    rarityBackground->color = RarityLookOf(RarityLevel(rarity)).frame;
    icon->sprite = gearData->gearIcon;
    sTierImage->SetActive(gearData->isSTier);
    // The level is that of the slot, shared by the pieces of that type. It counts as 0 while there
    // is no GearManager.
    const int level = GearManager::Instance() ? GearManager::Instance()->GetGearLeveOfType(gearData->gearType) : 0;
    levelText->SetText(fmt::format("Lvl {}", DisplayedLevel(level, rarity)));
    buttonClickedAction = [this] { ShowDescriptionPopup(); };
}

void GearBox::SetRestScale(float scale) {
    // Set on the button's behaviour and not on the node, as a tap returns the node to the scale
    // stored there.
    if (ButtonBehaviour* behaviour = node().Require<ButtonBehaviour>()) behaviour->SetOriginalScale(Vec3(scale));
}

void GearBox::HandleOnButtonClicked() const {
    if (buttonClickedAction) buttonClickedAction();
}

void GearBox::ShowDescriptionPopup() const {
    if (const GearData* gearData = GearDataShown())
        ItemDescriptionPopup::Instance()->ShowPopup(gearData->gearName, node().Position());
}

void GearBox::OpenGearInspectionPanel() const {
    // An empty box has the id -1.
    if (gearID_ < 0) return;
    // Searches the owned pieces by id and rarity; nothing opens when none is found. The panel
    // keeps the address of the piece it is given.
    if (GearRartiyTypePair* piece = GearManager::Instance()->FindPiece(gearID_, rarity_))
        GearPanel::Instance()->InspectionPanel().OpenPanel(*piece);
}

void GearBox::OpenGearLookUpPanel() const {
    if (const GearData* gearData = GearDataShown()) GearPanel::Instance()->LookUpPanel().OpenPanel(*gearData, rarity_);
}

GearBox& BuildGearBox(Node& parent) {
    constexpr float Size = GearBox::Size;
    Node& node = parent.AddChild("GearBox");
    node.SetSize(Vec2(Size));
    auto& box = node.Add<GearBox>();
    box.rarityBackground = kit::Tile(node, Theme::Grey);
    box.rarityBackground->box.radius = Size * 0.2f;
    box.rarityBackground->box.lip = Size * 0.06f;
    // Bound once to a fixed method that calls the current action, so a new action needs no new
    // binding.
    kit::Tappable(node).onClickBound.Add(box, &GearBox::HandleOnButtonClicked);

    box.emptyItemTypeIcon = kit::Icon(node, {}, At::Center(Size * 0.5f, Size * 0.5f));
    box.emptyItemTypeIcon->color.a = 0.35f;
    Node& gear = kit::Area(node, "Gear");
    // Holds what belongs to a piece, so Setup hides glow, icon, level and S mark with one switch.
    // The check, arrow and badge hang on the box itself and are switched one by one.
    box.gearSection = gear;
    kit::Glow(gear, Theme::White, At::Center(Size * 0.98f, Size * 0.98f, 0, Size * 0.04f));
    box.icon = kit::Icon(gear, {}, At::Center(Size * 0.6f, Size * 0.6f, 0, Size * 0.1f));
    box.levelText = kit::Label(gear, "", 24, At::BottomStrip(30, 4, 4, 4));
    box.sTierImage = kit::Named("STier", kit::Label(gear, "S", 26, At::TopLeft(32, 32, 6, 4))).node();
    box.equippedLabel = kit::Named("Equipped", kit::Icon(node, "check", At::TopRight(34, 34, 4, 4))).node();
    box.upgradeArrow = kit::Named("Upgradable", kit::Icon(node, "upgrade", At::TopLeft(34, 34, 4, 4))).node();
    box.exclamationMark = kit::Badge(node);
    // Has to come last, because Setup writes to the widgets assigned above.
    box.Setup(nullptr, Rarity::Base);
    return box;
}

}  // namespace qs
