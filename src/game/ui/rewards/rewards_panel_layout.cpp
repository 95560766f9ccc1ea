#include "game/ui/kit/kit.h"
#include "game/ui/rewards/rewards_panel.h"
#include "game/ui/screens/banner_room.h"

namespace qs {

RewardsPanel& BuildRewardsPanel(Node& layer) {
    const kit::PanelView view = kit::Overlay(layer, "RewardsPanel", Theme::Dimmer.WithAlpha(0.94f));
    // What a reveal ends with: a banner waits until it has closed too.
    view.root->Add<KeepsBannersClear>();
    Node& body = kit::Area(view.root, "Body", At::Size(660, 200));
    kit::Rays(body, Theme::Yellow.WithAlpha(0.55f), At::Top(700, 700, 0, -370));
    kit::Card(body, Theme::Paper).box.radius = 34;
    kit::Ribbon(body, "Rewards", Theme::Gold, At::Top(400, 94, 0, -68));
    // Under the body, which grows with the rows, rather than at the foot of the screen, where the hint of a popup
    // beneath may show through the dimmer.
    kit::Label(body, "Tap to close", 34, At::BottomStrip(44, -84));

    auto& panel = view.root->Add<RewardsPanel>();
    panel.canvasGroup = view.group;
    panel.panelRectTransform = body;
    panel.rewardsContainer = kit::Area(body, "Rewards");
    return panel;
}

}  // namespace qs
