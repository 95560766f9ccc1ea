#pragma once

#include <optional>
#include <vector>

#include "engine/tween/tween.h"
#include "game/equipment/gear/gear_types.h"
#include "game/ui/kit/panels.h"

namespace qs {

class CustomizableTroop;
class ExclamationMark;
class GearBox;

/// One set's row: a box for each of its pieces.
struct GearSetLabel {
    GearSet gearSet{};
    Ref<Node> node;
    std::vector<Ref<GearBox>> gearBoxes;
};

/// The gear tab: the six worn pieces, battle power, the active set and the totals, the set rows, and the ways to
/// the merges and the chests. Before the gear's era a padlock.
class GearPage final : public Component {
public:
    kit::PanelView page;
    Ref<Node> lockedSection;
    Ref<Node> mainSection;
    /// By `GearType`.
    std::vector<Ref<GearBox>> equippedGearBoxes;
    /// The lead troop in what it wears and rides, between the slots.
    Ref<CustomizableTroop> inpectionTroop;
    Ref<Text> battlePowerText;
    Ref<Image> setBonusIcon;
    Ref<Text> setNameText;
    Ref<Text> setDescriptionText;
    Ref<Text> overallAttackDamageText;
    Ref<Text> overallFireRateText;
    Ref<Text> overallCritDamageText;
    Ref<Node> setRows;
    std::vector<GearSetLabel> gearSetLabels;
    Ref<kit::TileButton> mergeButton;
    Ref<ExclamationMark> mergeButtonExclamationMark;
    Ref<kit::TileButton> rareChestButton;
    Ref<kit::TileButton> epicChestButton;

    void Open();
    void Close();
    /// After every change of the gear.
    void HandleGearBoxes();
    void HandleExclamations();
    void HandleUpgradableArrows();
    /// "BP" counts from what it shows to the battle power of now.
    void SetBattlePowerText();

private:
    void ShowInspectionTroop();
    void HandleSetBonusSection();
    void HandleTotals();
    void ArrangeGearSetLabels();
    void InitSetLabel(const GearSetLabel& label);

    std::optional<int> currentBattlePower_;
    Tween battlePowerCount_;
};

GearPage& BuildGearPage(Node& layer);

}  // namespace qs
