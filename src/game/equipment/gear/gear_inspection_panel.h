#pragma once

#include <vector>

#include "game/equipment/gear/gear_item_view.h"
#include "game/equipment/gear/gear_types.h"
#include "game/ui/kit/panels.h"
#include "game/ui/screens/modal_scope.h"

namespace qs {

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

}  // namespace qs
