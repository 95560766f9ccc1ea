#pragma once

#include <functional>

#include "engine/scene/node.h"
#include "game/equipment/gear/gear_types.h"

namespace qs {

class ExclamationMark;
class Image;
class Text;

/// The tile of one piece of gear, in every list that shows gear.
class GearBox : public Component {
public:
    static constexpr float Size = 112;

    Ref<Image> icon;
    Ref<Image> rarityBackground;
    Ref<Text> levelText;
    Ref<Node> gearSection;
    /// The slot's icon, on an empty box.
    Ref<Image> emptyItemTypeIcon;
    Ref<Node> sTierImage;
    Ref<Node> equippedLabel;
    Ref<ExclamationMark> exclamationMark;
    Ref<Node> upgradeArrow;
    GearType defaultGearType = GearType::Armor;

    /// Null shows an empty slot of `defaultGearType`. A piece taps to its name, unless a caller sets another action.
    void Setup(const GearData* gearData, Rarity rarity);
    /// Its size as a share of `Size`, which a tap returns it to.
    void SetRestScale(float scale);
    void SetButtonClickedAction(std::function<void()> action) { buttonClickedAction = std::move(action); }
    void HandleOnButtonClicked() const;
    void ShowDescriptionPopup() const;
    /// Of the worn copy, if there is one.
    void OpenGearInspectionPanel() const;
    /// The piece at the box's rarity, owned or not: the tap of the boxes that shops offer.
    void OpenGearLookUpPanel() const;

    /// Null on an empty box.
    const GearData* GearDataShown() const { return FindGearData(gearID_); }
    Rarity RarityShown() const { return rarity_; }

private:
    /// By id, so that the box never holds on to a row of a table.
    int gearID_ = -1;
    Rarity rarity_{};
    std::function<void()> buttonClickedAction;
};

/// The icon of a slot.
Sprite GearTypeIcon(GearType type);

GearBox& BuildGearBox(Node& parent);

}  // namespace qs
