#pragma once

#include "game/ui/kit/panels.h"

namespace qs {

struct PatrolView {
    kit::PanelView popup;
    Ref<Text> elapsedTimeTMP;
    /// How much of the longest patrol has passed.
    Ref<kit::ProgressBar> elapsedBar;
    Ref<Text> incomePerHourTMPOne;
    Ref<Text> incomePerHourTMPTwo;
    Ref<Text> maxPatrolHourTMP;
    Ref<Node> inventoryItemsGroup;
    /// Shown in place of the boxes while there are none.
    Ref<Node> emptyNote;
    Ref<kit::TileButton> claimButton;
    Ref<kit::TileButton> fastPatrolButton;
    Ref<kit::TileButton> adButton;
    /// Counts the fast patrols left today.
    Ref<ExclamationMark> exclamationMark;
};

PatrolView BuildPatrolView(Node& layer, int fastPatrolHours);

}  // namespace qs
