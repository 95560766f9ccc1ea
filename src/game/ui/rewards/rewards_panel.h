#pragma once

#include <functional>
#include <vector>

#include "engine/ui/pointer.h"
#include "game/core/granted_item.h"
#include "game/core/mono_singleton.h"

namespace qs {

class CanvasGroup;

/// The popup that shows what has just been granted, five boxes to a row, until it is touched. It grants nothing,
/// and shows each item with the box that its kind's owner registered (`Grants::Show`). Each display replaces what it
/// showed before.
class RewardsPanel final : public MonoSingleton<RewardsPanel>, public PressHandler {
public:
    Ref<CanvasGroup> canvasGroup;
    /// Grows with the rows that it holds.
    Ref<Node> panelRectTransform;
    Ref<Node> rewardsContainer;
    std::vector<Ref<Node>> itemBoxes;
    bool isPanelOpen = false;

    void DisplayReward(const GrantedItem& item);
    void DisplayRewards(const std::vector<GrantedItem>& items);

    void OpenPanel();
    void ClosePanel();
    void ClearRewards();
    /// Whatever opened by itself in the layer of popups while it was open has not been seen yet: it opens anew as
    /// this closes, and takes no taps meant to close this.
    Ref<Node> popupLayer;

    void OnPointerDown(const PointerEvent& /*event*/) override { ClosePanel(); }

private:
    /// Clears and opens the popup, lets `addBoxes` fill the container, and pops the boxes in.
    void Display(const std::function<void()>& addBoxes);
    void ArangeItemBoxes();

    std::int64_t openedOn_ = 0;
};

RewardsPanel& BuildRewardsPanel(Node& layer);

}  // namespace qs
