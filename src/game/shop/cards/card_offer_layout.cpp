/*
 * Builds the widgets of a card offer in two shapes, a full card for the shop's list and a compact
 * one on another panel's tile, and hands back references to the parts that change. Texts for time
 * left, rewards and countdown start empty, and alternative parts such as the button and its green
 * plate are built on the same spot, so the caller must fill and switch them. References that a
 * shape or card kind does not use stay unset and need a check before use.
 */
#include "game/shop/cards/card_offer_layout.h"

#include <fmt/format.h>

#include "engine/base/enum_names.h"
#include "engine/ui/ui_particles.h"
#include "game/shop/cards/card_texts.h"
#include "game/ui/kit/kit.h"

namespace qs {
namespace {

// The vertical measures of a full card. Its height and the places of its parts are both worked out
// from them, so a change here moves the two together.
constexpr float LineHeight = 36, Header = 64, Footer = 100, DailyArea = 112, TextLeft = 150;

Color CardColor(PreviligeCardType type, PreviligeCardRarity rarity) {
    // Rarity is tested before the kind, so a Premium Skarvens card is purple, not indigo. Kinds
    // the switch does not list, such as Prestige and Mine, end up orange.
    if (rarity == PreviligeCardRarity::Premium) return Theme::Purple;
    switch (type) {
        case PreviligeCardType::Skarvens: return Theme::Indigo;
        case PreviligeCardType::Raid: return Theme::Red;
        case PreviligeCardType::Energy:
        case PreviligeCardType::Diamond: return Theme::Blue;
        case PreviligeCardType::Blessing: return Theme::Gold;
        case PreviligeCardType::Pets: return Theme::Green;
        default: break;
    }
    return Theme::Orange;
}

void DailyRewards(CardOfferView& view, Image& card) {
    Image& area = kit::Card(card, Theme::Paper, At::BottomStrip(DailyArea - 12, 12, 16, 16));
    Node& closed = kit::Area(area, "DailyRewardClosed");
    kit::InkLabel(closed, "Take the card to claim gifts every day", 24, At::Fill(16));
    // The closed and opened areas both fill the same strip, and this function hides neither.
    Node& opened = kit::Area(area, "DailyRewardOpened");
    view.dailyRewardsText = kit::InkLabel(opened, "", 28, At::Left(300, 80, 16), Align::Left);
    view.claimButton = kit::Named("ClaimDaily", kit::Button(opened, "Claim", Theme::Green, At::Right(180, 76, 12)));
    view.claimButtonExclamationMark = kit::Badge(*view.claimButton);
    // The countdown pill takes the claim button's place at the right edge, so just one of the two
    // should show at a time.
    Image& clock = kit::Pill(opened, At::Right(180, 60, 12, 0));
    view.refreshesRemainingTimeGo = clock.node();
    view.refreshesRemainingTimeTMP = kit::Label(clock, "", 26);
    view.dailyRewardOpenedGo = opened;
    view.dailyRewardClosedGo = closed;
}

}  // namespace

CardOfferView BuildCardOfferView(Node& list, PreviligeCardType type, PreviligeCardRarity rarity,
                                 const std::vector<std::string>& benefits) {
    const bool isSkarvens = type == PreviligeCardType::Skarvens;
    // Room is kept for at least two lines, so a card with one benefit is 64 + 72 + 100 = 236 high.
    // A Skarvens card with five is 64 + 180 + 100 + 112 = 456.
    const float height = Header + LineHeight * static_cast<float>(std::max<std::size_t>(benefits.size(), 2)) + Footer +
                         (isSkarvens ? DailyArea : 0);
    const std::string name = fmt::format("{}{}Card", EnumName(type), EnumName(rarity));
    Image& card = kit::Named(name, kit::Card(list, Theme::White, At::Strip(height)));
    CardOfferView view{.node = card.node()};

    kit::IconTile(card, CardIcon(type, rarity), CardColor(type, rarity), At::TopLeft(116, 116, 16, 16));
    kit::InkLabel(card, CardTitle(type, rarity), 34, At::TopStrip(44, 14, TextLeft, 16), Align::Left);
    Node& lines =
        kit::Column(card, 0, At::TopStrip(LineHeight * static_cast<float>(benefits.size()), Header, TextLeft, 16),
                    TextAnchor::UpperLeft);
    for (const std::string& line : benefits)
        view.benefitLines.push_back(kit::InkLabel(lines, line, 25, At::Strip(LineHeight), Align::Left));

    // The daily strip starts 12 above the bottom and is 100 high, so it ends at 112; the footer of
    // a Skarvens card starts at 120 to clear it.
    const float footerY = isSkarvens ? DailyArea + 8 : 16;
    view.remaningTimeTMP = kit::InkLabel(card, "", 26, At::BottomLeft(330, 72, 20, footerY), Align::Left);
    view.purchaseButton =
        kit::Named("Get", kit::Button(card, "Get", Theme::Gold, At::BottomRight(200, 80, 16, footerY)));
    Image& active = kit::Named("Active", kit::Card(card, Theme::Green, At::BottomRight(200, 80, 16, footerY)));
    kit::Label(active, "Active", 32);
    view.activeButtonGo = active.node();
    if (isSkarvens) DailyRewards(view, card);

    // For the other kinds lockedSection and lockedText stay unset.
    if (type == PreviligeCardType::Raid) {
        const kit::LockCoverView lock = kit::LockCover(card);
        view.lockedSection = lock.node;
        view.lockedText = lock.label;
    }
    return view;
}

CardOfferView BuildCompactCardOfferView(Node& tile, PreviligeCardType type, PreviligeCardRarity rarity, At buttonAt) {
    CardOfferView view{.node = tile};
    view.purchaseButton = kit::Named(fmt::format("Get{}{}Card", EnumName(type), EnumName(rarity)),
                                     kit::Button(tile, "Get", Theme::Gold, buttonAt));
    Image& active = kit::Named("Active", kit::Card(tile, Theme::Green, buttonAt));
    view.activeButtonGo = active.node();
    // The days left take two lines, smaller where the plate is narrow.
    Text& remaining = kit::Label(active, "", 20, At::Fill(6, 6, 2, 2));
    remaining.wrap = true;
    remaining.minFontSize = 12;
    view.remaningTimeTMP = remaining;
    return view;
}

UiParticles& AddCardParticles(Node& tile) {
    auto& sparkles = kit::Area(tile, "Sparkles", At::BottomStrip(10)).Add<UiParticles>();
    sparkles.sprite = "✨";
    // No opening burst, just a steady flow: at 5 a second and lives of 0.8 to 1.4 seconds, some 4
    // to 7 sparkles are alive at once.
    sparkles.burst = 0;
    sparkles.rate = 5;
    sparkles.loop = true;
    sparkles.lifetime = {0.8f, 1.4f};
    sparkles.speed = {40, 110};
    sparkles.size = {18, 30};
    sparkles.direction = {70, 110};
    sparkles.spin = 60;
    sparkles.gravity = 0;
    return sparkles;
}

}  // namespace qs
