/*
 * Builds the widgets of the patrol popup and returns references to those that change later. It
 * reads no game state: the fast patrol hours come in as an argument, and the texts for rates, time
 * and gem price start empty for the controller to fill. Handlers are likewise added by the
 * controller.
 */
#include "game/progression/patrol/patrol_layout.h"

#include <fmt/format.h>

#include "game/ads/rewarded_ad_button_behaviour.h"
#include "game/ui/kit/free_button.h"
#include "game/ui/kit/kit.h"

namespace qs {
namespace {

/// Scouts on a meadow, under a sky that carries the elapsed time.
Image& Scenery(Node& parent) {
    Image& sky = kit::Card(parent, Color::Hex(0x5db6f5), At::TopStrip(230));
    sky.box.bottomColor = Color::Hex(0xcdeeff);
    kit::Card(sky, Color::Hex(0x6fc24f), At::BottomStrip(78));
    kit::Icon(sky, "🌲", At::BottomLeft(110, 110, 8, 58));
    kit::Icon(sky, "⛺", At::BottomRight(110, 110, 18, 58));
    // Three figures stand 84 apart; the one at the centre is the guard and the outer two are
    // horses. The comparison with zero is exact, as the offsets are literals.
    for (const float x : {-84.f, 0.f, 84.f}) kit::Icon(sky, x == 0 ? "💂" : "🐎", At::Bottom(74, 74, x, 62));
    return sky;
}

// The returned label is empty; its left inset of 70 clears the icon, which spans 14 to 62.
Text& RateLine(Node& parent, Sprite currency, At at) {
    Image& card = kit::Card(parent, Theme::White, at);
    kit::Icon(card, std::move(currency), At::Left(48, 48, 14));
    return kit::InkLabel(card, "", 32, At::Fill(70, 12, 4, 4));
}

}  // namespace

PatrolView BuildPatrolView(Node& layer, int fastPatrolHours) {
    const kit::PanelView popup = kit::Popup(layer, "Patrol", Theme::Blue, {660, 910});
    Node& body = *popup.body;
    // Down the body, the scenery takes 230, the rate lines run from 244 to 316, the loot from 330
    // to 486, and the claim button starts at 508. A change to one height has to move the offsets
    // below it.
    Image& scenery = Scenery(body);
    kit::ProgressBar& bar = kit::Bar(scenery, Theme::Gold, At::BottomStrip(40, 16, 22, 22));
    Image& loot = kit::Card(body, Theme::Faded, At::TopStrip(156, 330));

    Image& fast = kit::Card(body, Theme::White, At::BottomStrip(184));
    // The hours are written once, at building; this label is not returned, so a later change would
    // need a new view.
    kit::InkLabel(fast, fmt::format("Fast Patrol: {} hours of loot at once", fastPatrolHours), 28,
                  At::TopStrip(40, 12, 16, 16));
    auto& gems = kit::Named("FastPatrol", kit::Button(fast, "", Theme::Green, At::BottomLeft(256, 92, 30, 20)));
    auto& advert = kit::Named("FastPatrolAd", kit::FreeButton(fast, "Free", At::BottomRight(256, 92, 30, 20)));
    // The ad type must be the one the controller shows and counts, or the button would follow
    // another ad's allowance.
    MakeRewardedAdButton(advert, RewardedAdType::PatrolClaim);

    // The limit text is the elapsed bar's own label, so it is drawn with the bar. The badge hangs
    // on the gem button, because it counts the paid fast patrols and not the ads.
    return {.popup = popup,
            .elapsedTimeTMP = kit::Label(scenery, "", 60, At::TopStrip(72, 14, 130, 130)),
            .elapsedBar = bar,
            .incomePerHourTMPOne = RateLine(body, "diamonds", At::TopLeft(299, 72, 0, 244)),
            .incomePerHourTMPTwo = RateLine(body, "prestige_token", At::TopRight(299, 72, 0, 244)),
            .maxPatrolHourTMP = bar.label,
            .inventoryItemsGroup = kit::Row(loot),
            .emptyNote = kit::Note(loot, "The scouts have found nothing yet.", 28).node(),
            .claimButton = kit::Button(body, "Claim", Theme::Gold, At::Top(340, 104, 0, 508)),
            .fastPatrolButton = gems,
            .adButton = advert,
            .exclamationMark = kit::Badge(gems)};
}

}  // namespace qs
