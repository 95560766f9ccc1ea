/*
 * Builds the list row, the purchase prompt and the announcement card of an upgrade. The row and
 * the prompt come back as references to their changing parts, mostly with empty texts, and the
 * classes that hold these views fill them and bind the taps. No state is kept here.
 */
#include "game/progression/upgrades/upgrade_layout.h"

#include "game/ui/kit/kit.h"

namespace qs {
namespace {

Color TileColor(UpgradeType type) {
    constexpr Color Colors[] = {Theme::Orange, Theme::Blue, Theme::Indigo, Theme::Purple, Theme::Gold};
    // The colours repeat when the types outnumber them: types 1 and 6 would both be blue.
    return Colors[static_cast<int>(type) % Count(Colors)];
}

}  // namespace

Color UpgradeListColor(CurrencyType currency) {
    // Every currency other than prestige tokens gets the era colour.
    return currency == CurrencyType::PrestigeToken ? Theme::Purple : Theme::Blue;
}

UpgradeRowView BuildUpgradeRow(Node& parent, const UpgradeData& upgrade) {
    const auto row = kit::ListRow(parent, upgrade.upgradeIcon, TileColor(upgrade.upgradeType), upgrade.upgradeName, 180,
                                  At::Strip(UpgradeRowHeight));
    row.detail->node().SetSizeDelta({row.detail->node().SizeDelta().x, 58});  // A tier lock takes two lines.
    // Only the height and the vertical place change; the width and the horizontal place stay as
    // the list row set them.
    row.detail->node().SetAnchoredPosition({row.detail->node().AnchoredPosition().x, -24});
    Image& priceLabel = kit::Tile(row.node, Theme::Green, At::Right(156, 80, 16));
    Text& priceText = kit::Label(priceLabel, "", 34, At::Fill(10, 10, 6, 14));
    priceText.sizeTagBase = 26;
    // The whole row takes the tap, and not the price label, which is switched off while the
    // upgrade is hidden.
    return {.row = row,
            .button = kit::Tappable(row.node),
            .levelText = kit::Label(row.tile.node, "", 22, At::BottomStrip(28, -6, -8, -8)),
            .priceLabel = priceLabel,
            .priceText = priceText,
            .upgaradeArrow = kit::Icon(priceLabel, "upgrade", At::TopRight(38, 38, -10, -18)).node()};
}

UpgradePromptView BuildUpgradePrompt(Node& layer) {
    // The title and the blue only stand in until RefreshPanel sets those of the upgrade.
    UpgradePromptView view{.panel = kit::Popup(layer, "Upgrade", Theme::Blue, {600, 660})};
    Node& body = *view.panel.body;
    view.icon = kit::IconTile(body, "", Theme::Blue, At::Top(150, 150, 0, 4));
    view.levelText = kit::Label(view.icon.node, "", 32, At::BottomStrip(40, -16, -20, -20));
    view.descriptionText = kit::Paragraph(body, "", Theme::BodySize, At::TopStrip(96, 180, 12, 12));

    Image& values = kit::Card(body, Theme::White, At::TopStrip(132, 290, 20, 20));
    view.upgradedAttributeText = kit::Note(values, "", 26, At::TopStrip(36, 12));
    // No offset or alignment is given, because RefreshPanel sets both, depending on whether there
    // is a next value.
    view.currentValueText = kit::InkLabel(values, "", 44, At::Center(150, 56));
    view.arrow = kit::Icon(values, "arrow_right", At::Center(40, 40, 0, -17)).node();
    // The offset of 110 mirrors the -110 that RefreshPanel gives the current value, with the arrow
    // between them at 0. Change the two together.
    view.nextValueText = kit::InkLabel(values, "", 44, At::Center(150, 56, 110, -17), Align::Left);
    view.nextValueText->color = Theme::Gain;

    view.upgradeButton = kit::Named("BuyUpgrade", kit::Button(body, "", Theme::Green, At::Bottom(400, 110, 0, 8)));
    return view;
}

// The card is complete once built, since the name, icon and colour do not depend on a level.
Node& BuildUpgradePreview(Node& parent, const UpgradeData& upgrade) {
    Image& card =
        kit::Named("UpgradePreview", kit::Tile(parent, UpgradeListColor(upgrade.currencyType), At::Size(330, 120)));
    kit::IconTile(card, upgrade.upgradeIcon, Theme::Paper, At::Left(88, 88, 14, 4));
    kit::Label(card, upgrade.upgradeName, 34, At::Fill(112, 14, 10, 18)).wrap = true;
    return card.node();
}

}  // namespace qs
