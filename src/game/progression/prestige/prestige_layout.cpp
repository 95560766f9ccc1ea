/*
 * Builds the prestige popup and the separate confirmation popup, and gathers the nodes that change
 * later in a PrestigeView. BuildPrestigeView creates the list first, then the footer, card
 * shortcut and tier card around it, and last the confirmation on the same layer. Changing figures
 * start empty, and button handlers are attached in BuildPrestige.
 */
#include "game/progression/prestige/prestige_layout.h"

#include "game/progression/prestige/market_tier_section.h"
#include "game/progression/upgrades/upgrade_list.h"
#include "game/shop/cards/monthly_card_button.h"
#include "game/ui/kit/kit.h"

namespace qs {
namespace {

/// A figure under its name; `column` is -1, 0 or 1.
Text& BuildFigure(Node& strip, const std::string& name, int column) {
    // Plates 196 wide at steps of 208 leave gaps of 12: the centres are at -208, 0 and 208.
    Image& plate = kit::Box(strip, Theme::Track, At::Center(196, 78, column * 208.f), 18);
    kit::Label(plate, name, Theme::LeastSize, At::TopStrip(26, 5)).color = Color::Hex(0xc9c4f5);
    return kit::Label(plate, "", 36, At::BottomStrip(44, 4, 8, 8));
}

void BuildFooter(Node& body, PrestigeView& view) {
    Node& figures = kit::Area(body, "Figures", At::BottomStrip(78, 142));
    view.prestigeLevelText = BuildFigure(figures, "Prestige level", -1);
    view.levelProgressText = BuildFigure(figures, "Levels played", 0);
    view.levelProgressText->sizeTagBase = 28;
    view.prestigeTokensToBeEarnedText = BuildFigure(figures, "Reward", 1);

    view.makePrestigeButton =
        kit::Named("MakePrestige", kit::Button(body, "Prestige", Theme::Gold, At::Bottom(420, 102, 0, 28)));
    // The right inset of 190 makes room for the token amount, 170 wide, that is laid over the same
    // button.
    At::Fill(24, 190, 6, 14).ApplyTo(view.makePrestigeButton->label->node());
    view.prestigeTokensToBeEarnedTextOnButton = kit::Label(view.makePrestigeButton, "", 44, At::Right(170, 60, 22, 4));
    view.howManyLevelsPerPrestigeInfoText = kit::Note(body, "", Theme::SmallSize, At::BottomStrip(30, -8));
}

void BuildConsequence(Node& body, float top, const std::string& heading, Color color, const std::string& text) {
    Image& card = kit::Card(body, Theme::White, At::TopStrip(132, top));
    kit::InkLabel(card, heading, Theme::BodySize, At::TopStrip(38, 10)).color = color;
    kit::Paragraph(card, text, Theme::SmallSize, At::Fill(20, 20, 48, 12));
}

void BuildConfirmation(Node& layer, PrestigeView& view) {
    view.confirmation = kit::Popup(layer, "Start Over?", Theme::Gold, {600, 680});
    Node& body = *view.confirmation.body;
    Image& reward = kit::Box(body, Theme::Track, At::TopStrip(150), Theme::Radius);
    kit::Label(reward, "You receive", Theme::BodySize, At::TopStrip(40, 12));
    view.prestigeTokensToBeEarnedOnConfirmationText = kit::Label(reward, "", 72, At::BottomStrip(88, 10, 16, 16));
    // Heights stack by hand: the reward box ends at 150, this card runs from 164 to 296 and the
    // next starts at 310, so changing one height means moving those below.
    BuildConsequence(body, 164, "Starts over", Theme::Red,
                     "The wall, your money and weapons, and your Evolve and Income levels.");
    BuildConsequence(body, 310, "Stays", Theme::Gain,
                     "Your era, your diamonds, every era and prestige upgrade, and all you have collected.");
    view.presigeConfirmationButton =
        kit::Named("ConfirmPrestige", kit::Button(body, "Confirm", Theme::Green, At::Bottom(380, 110, 0, 8)));
}

}  // namespace

PrestigeView BuildPrestigeView(Node& layer) {
    constexpr float Height = 1080;
    const kit::PanelView panel = kit::Popup(layer, "Prestige", Theme::Purple, {660, Height});
    // The list's insets of 128 and 322 leave room for the tier card above and, below, for the
    // button, figures and shortcut, whose top edge is at 234 + 80 = 314.
    PrestigeView view{.list = AddUpgradeList(panel, CurrencyType::PrestigeToken, At::Fill(0, 0, 128, 322))};
    BuildFooter(*panel.body, view);
    view.cardShortcut = BuildMonthlyCardButton(*panel.body, PreviligeCardType::Prestige, At::Bottom(300, 80, 0, 234));
    // The card hangs from the window, not the body, at 1080 / 2 - 124 = 416 from the centre.
    view.tierSection = BuildMarketTierSection(*panel.window, Height / 2 - 124);
    BuildConfirmation(layer, view);
    return view;
}

}  // namespace qs
