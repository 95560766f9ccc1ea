#pragma once

#include <vector>

#include "game/equipment/gear/gear_types.h"
#include "game/ui/kit/panels.h"
#include "game/ui/screens/modal_scope.h"

namespace qs {

class GearBox;

/// A row of a stat that a rarity unlocks.
struct RarityAttributeLabel {
    Ref<Node> node;
    Ref<Image> rarityImage;
    Ref<Text> attributeText;
    Ref<Node> lockImage;
};

/// A row of a set's requirement.
struct GearSetBonusLabel {
    Ref<Node> node;
    Ref<Image> setBonusSectionBackground;
    Ref<Image> setBonusIcon;
    Ref<Text> setBonusHeaderText;
    Ref<Text> setBonusDescriptionText;
    Ref<Text> setBonusEquippedCountText;
};

/// What both item panels show of a piece at a rarity: its box, name, main stat, the stats that each rarity adds and
/// its set's bonuses.
struct GearItemView {
    kit::PanelView popup;
    Ref<GearBox> gearBox;
    Ref<Text> gearNameText;
    Ref<Text> rarityText;
    Ref<Text> levelText;
    Ref<Text> attributeTypeText;
    Ref<Text> attributeValueText;
    std::vector<RarityAttributeLabel> rarityAttributeLabels;
    std::vector<GearSetBonusLabel> setBonusLabels;
};

struct GearInspectionView {
    GearItemView item;
    Ref<kit::TileButton> equipButton;
    Ref<kit::TileButton> levelUpButton;
    Ref<Text> priceText;
};
GearInspectionView BuildGearInspectionView(Node& layer);

/// An owned piece: its stats, its set, and the buttons that wear it and raise its slot.
class GearInspectionPanel final : public Component {
public:
    explicit GearInspectionPanel(const GearInspectionView& view);

    void OpenPanel(GearRartiyTypePair& piece);
    void ClosePanel();
    bool IsOpen() const { return view_.item.popup.IsShown(); }
    const GearRartiyTypePair* Piece() const { return piece_; }

    Ref<Button> EquipButton() const { return view_.equipButton; }
    Ref<Button> LevelUpButton() const { return view_.levelUpButton; }
    Ref<Button> CloseButton() const { return view_.item.popup.close; }

private:
    bool IsPieceOwned() const;
    void Refresh();
    void HandleEquipButton();
    void HandleAffordability();
    void HandleOnLevelUp();
    void HandleOnEquipButtonClicked();
    void HandleOnLevelUpButtonClicked();

    GearInspectionView view_;
    /// Into the owned gear: checked by `IsPieceOwned` before each use, as the list may change under an open panel.
    GearRartiyTypePair* piece_ = nullptr;
    ModalScope modal_;
};

GearInspectionPanel& BuildGearInspectionPanel(Node& layer);

/// A piece at a rarity that the player need not own, as the event shops offer it: what the inspection shows, without
/// its buttons. The piece is not added to the owned gear.
class GearLookUpPanel final : public Component {
public:
    explicit GearLookUpPanel(const GearItemView& view);

    void OpenPanel(const GearData& gearData, Rarity rarity);
    void ClosePanel();
    bool IsOpen() const { return view_.popup.IsShown(); }

private:
    GearItemView view_;
};

GearLookUpPanel& BuildGearLookUpPanel(Node& layer);

}  // namespace qs
