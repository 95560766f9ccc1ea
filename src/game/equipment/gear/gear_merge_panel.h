#pragma once

#include <vector>

#include "game/core/pools/basic_pool.h"
#include "game/equipment/gear/gear_merge_layout.h"
#include "game/equipment/gear/gear_types.h"
#include "game/ui/kit/panels.h"
#include "game/ui/screens/modal_scope.h"

namespace qs {

class GearBox;

/// Where three identical pieces become one of the next rarity: a piece and two copies picked by hand, or every group
/// at once.
class GearMergePanel final : public Component {
public:
    explicit GearMergePanel(const GearMergeView& view);

    void OpenPanel();
    void ClosePanel();
    bool IsOpen() const { return view_.panel.IsShown(); }
    const GearMergeView& View() const { return view_; }

    /// Every owned piece, the rarest first.
    void SetCurrentInventory();
    void AddBoxToBaseMergableGearBox(const GearRartiyTypePair& piece);
    /// The copies of the base that are not in a box yet.
    void SetMergableInventory();
    void AddBoxToAddiveMergableGearBox(const GearRartiyTypePair& piece);
    void ClearAddiveMergableGearBox(GearBox& box);
    void ClearBaseMergableGearBox();
    void ResetMergeBoxes();
    void CheckForMergable();
    void HandleStatsBox();
    void MergeItems();
    void MergeAllMergableItems();

private:
    GearBox& ShowInInventory(const GearRartiyTypePair& piece, bool isMergable);
    void AnimateGearBoxes();
    void ResizeContaier();
    int FilledAdditiveBoxes() const;

    GearMergeView view_;
    BasicPool<GearBox> gearBoxPool;
    ModalScope modal_;
};

GearMergePanel& BuildGearMergePanel(Node& layer);

}  // namespace qs
