/*
 * Builds the nodes of the energy display, of the marker for a spent point and of the out-of-energy
 * popup, and hands their parts to the components that drive them. Texts that change are created
 * empty, and clicks are bound to methods of EnergyTimer and OutOfEnergyPanel.
 */
#include <fmt/format.h>

#include "game/ads/rewarded_ad_button_behaviour.h"
#include "game/energy/energy_timer.h"
#include "game/energy/extract_energy_controller.h"
#include "game/energy/out_of_energy_panel.h"
#include "game/shop/cards/previlige_card_offer.h"
#include "game/ui/guidance/dialogue_target.h"
#include "game/ui/kit/free_button.h"
#include "game/ui/kit/kit.h"
#include "game/ui/kit/text_sprite.h"
#include "game/ui/widgets/exclamation_mark.h"

namespace qs {

void BuildEnergyTimer(Node& layer) {
    Node& display = kit::Area(layer, "Energy", At::TopLeft(150, 44, 30, 120));
    auto& timer = display.Add<EnergyTimer>();
    timer.canvasGroup = display.Add<CanvasGroup>();

    Image& countdown = kit::Pill(display, At::Top(96, 28, 8, 16));
    // Starts invisible. EnergyTimer looks up this canvas group to fade the countdown in while the
    // balance is below the capacity.
    countdown.node().Add<CanvasGroup>().alpha = 0;
    timer.remainingTimeRect = countdown.node();
    timer.remainingTimeTMP = kit::Label(countdown, "", 22, At::Fill());
    timer.remainingTimeTMP->color = Theme::Yellow;

    kit::Pill(display, At::Fill());
    kit::Icon(display, "energy", At::Left(52, 52, -18));
    display.Add<DialogueTarget>().picture = "energy";
    timer.energyCountTMP = kit::Label(display, "", 28, At::Fill(34, 18, 0, 0), Align::Right);

    Image& godSet = kit::Card(display, Theme::Gold, At::Top(104, 32, 8, 74));
    kit::Label(godSet, "God Set", Theme::LeastSize, At::Fill(4));
    timer.godSetLabel = godSet.node();
    timer.exclamationMark = kit::Badge(display, At::TopRight(32, 32, -14, -14));

    // A finger needs more room than the display takes up.
    kit::Box(display, Color::Clear, At::Fill(-18, -10, -10, -24)).raycastTarget = true;
    timer.button = display.Add<Button>();
    timer.button->onClickBound.Add(timer, &EnergyTimer::HandleOnClick);
}

// EnergyTimer instantiates this when it has taken a point, so the fixed "-1" has to agree with the
// amount spent there.
ExtractEnergyController& BuildExtractEnergyMarker(Node& parent) {
    Node& node = kit::Label(parent, "-1" + SpriteTag(TextSprite::Energy), Theme::HeadingSize, At::Size(130, 56)).node();
    auto& marker = node.Add<ExtractEnergyController>();
    marker.canvasGroup = node.Add<CanvasGroup>();
    return marker;
}

OutOfEnergyView BuildOutOfEnergyView(OutOfEnergyPanel& panel) {
    OutOfEnergyView view{.popup = kit::Popup(panel, "Energy", Theme::Blue, {620, 1000})};
    view.popup.close->onClickBound.Add(panel, &OutOfEnergyPanel::ClosePanel);
    // The popup's root closes it too, not just the close button, as the note at the bottom
    // promises.
    view.popup.root->Add<Button>().onClickBound.Add(panel, &OutOfEnergyPanel::ClosePanel);
    Node& body = *view.popup.body;

    kit::Rays(body, Theme::Gold.WithAlpha(0.55f), At::Top(260, 260, 0, -14));
    kit::Icon(body, "energy", At::Top(150, 150, 0, 40));
    view.balanceText = kit::Label(body, "", Theme::TitleSize, At::TopStrip(64, 206));
    kit::Paragraph(body, "Each level takes one energy. It comes back by itself, even while you are away.", 28,
                   At::TopStrip(110, 276, 16, 16));

    // The free button and the waiting card share one place: 404 + 108 / 2 and 400 + 116 / 2 both
    // put the centre at 458. They overlap, so the view hands out both for the panel to switch
    // between.
    constexpr float ActionY = 400;
    auto& claim = kit::FreeButton(
        body, fmt::format("Free +{}{}", OutOfEnergyPanel::RewardedEnergy, SpriteTag(TextSprite::Energy)),
        At::Top(360, 108, 0, ActionY + 4));
    view.rewardedEnergyButton = kit::Named("EnergyAd", claim);
    MakeRewardedAdButton(claim, RewardedAdType::EnergyRefill);
    claim.onClickBound.Add(panel, &OutOfEnergyPanel::WatchRewardedForEnergyClaim);

    Image& wait = kit::Card(body, Theme::Faded, At::Top(420, 116, 0, ActionY));
    kit::Note(wait, "More free energy in", Theme::SmallSize, At::TopStrip(36, 14));
    view.remainingTimeUntilRefreshText = kit::InkLabel(wait, "", Theme::HeadingSize, At::BottomStrip(52, 14));
    view.remainingTimeUntilRefreshTextBackground = wait.node();

    // The Energy card, for more at once and every day.
    Node& card = kit::Column(body, 0, At::TopStrip(320, ActionY + 140), TextAnchor::UpperCenter);
    view.energyCardOffer = BuildCardOffer(card, PreviligeCardType::Energy, PreviligeCardRarity::Basic, true);

    // Inside the paper, where nothing of the screen below shows through.
    kit::Note(body, "Tap to close", Theme::SmallSize, At::BottomStrip(32, 6));
    return view;
}

}  // namespace qs
