#pragma once

#include <array>
#include <string>

#include "engine/scene/node.h"
#include "game/ui/kit/panels.h"
#include "game/ui/kit/place.h"
#include "game/ui/screens/modal_scope.h"

namespace qs {

class ScrollView;
class Text;

/// The page of a timed-offer shop: a title, the countdowns to the daily, weekly and monthly renewals at the top of
/// its body, and the shop's items under them. Open, it stands over the navigation bar with the gems in the currency
/// bar; closed, it gives both back as they were.
class TimedOfferPage {
public:
    /// The countdowns start `top` below the top of the body, leaving room there for what the shop puts above them.
    TimedOfferPage(Node& layer, std::string title, Color color, float top = 0);

    kit::PanelView panel;

    /// What is left of the body under the countdowns, for the item lists.
    At ListArea() const;
    bool IsOpen() const { return panel.IsShown(); }
    /// Puts the page on top and sets the countdowns. The shop's keeper then hands its items their counts.
    void Open();
    void Close();

private:
    void SetRefreshTexts() const;

    float top_;
    std::array<Ref<Text>, 3> refreshTexts_;
    ModalScope modal_;
};

}  // namespace qs
