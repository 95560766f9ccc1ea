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

struct GearInspectionView {
    kit::PanelView popup;
    Ref<GearBox> gearBox;
    Ref<Text> gearNameText;
    Ref<Text> rarityText;
    Ref<Text> levelText;
    Ref<Text> attributeTypeText;
    Ref<Text> attributeValueText;
    std::vector<RarityAttributeLabel> rarityAttributeLabels;
    std::vector<GearSetBonusLabel> setBonusLabels;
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
    bool IsOpen() const { return view_.popup.IsShown(); }
    const GearRartiyTypePair* Piece() const { return piece_; }

    Ref<Button> EquipButton() const { return view_.equipButton; }
    Ref<Button> LevelUpButton() const { return view_.levelUpButton; }
    Ref<Button> CloseButton() const { return view_.popup.close; }

private:
    void Refresh();
    void HandleEquipButton();
    void HandleAffordability();
    void HandleOnLevelUp();
    void InitRarityAttributeLabels(const GearData& data);
    void HandleSetBonusSection(const GearData& data);
    void HandleOnEquipButtonClicked();
    void HandleOnLevelUpButtonClicked();

    GearInspectionView view_;
    GearRartiyTypePair* piece_ = nullptr;
    ModalScope modal_;
};

GearInspectionPanel& BuildGearInspectionPanel(Node& layer);

}  // namespace qs
