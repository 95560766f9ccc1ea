#pragma once

#include "game/progression/blessings/blessing_layout.h"
#include "game/ui/screens/modal_scope.h"

namespace qs {

class BlessingLabel;

/// The popup with the three blessings and the cards that make them cheaper.
class BlessingsPanel final : public Component {
public:
    explicit BlessingsPanel(const BlessingsView& view);

    void Open();
    void Close();
    bool IsOpen() const { return view_.popup.IsShown(); }
    /// Shows the cards' discounts, and the labels' buttons with them.
    void ShowPrices();

    const std::vector<Ref<BlessingLabel>>& Labels() const { return blessingLabels; }
    BlessingLabel& LabelOf(BlessingType type) const;
    Ref<Button> CloseButton() const { return view_.popup.close; }

private:
    void UpdateNewPricesCountdownText();
    void RedirectToSkarvensCardPurchasePage();

    BlessingsView view_;
    std::vector<Ref<BlessingLabel>> blessingLabels;
    ModalScope modal_;
};

BlessingsPanel& BuildBlessingsPanel(Node& layer);

}  // namespace qs
