/*
 * Builds the node trees of the draw panel, its milestone rows, the chance popup and the main
 * screen's button, and returns references to the parts that change. Texts that depend on the event
 * start empty, and no click handlers are attached here; the owner of the returned view supplies
 * both. The draw panel is laid out by fixed offsets that build on one another, so a change to one
 * height moves what lies below it.
 */
#include "game/events/gacha/gacha_layout.h"

#include "engine/ui/scroll_view.h"
#include "game/events/gacha/gacha_inventory_item_box.h"
#include "game/ui/kit/kit.h"
#include "game/ui/kit/text_sprite.h"

namespace qs {
namespace {

constexpr int PrizeBoxCount = 8, PrizeColumns = 4;
constexpr float PrizeBox = 112, PrizeCell = 142, HeaderHeight = 160, RedeemWidth = 170, RedeemHeight = 214;
// The tops add up from the header down: DrawTop is 160 + 24 + 2 * 152 + 20 = 508, and RedeemTop is
// 508 + 196 = 704. The 2 is the number of prize rows, 8 boxes in 4 columns; another row needs it
// raised here and in the grid's height.
constexpr float DrawTop = HeaderHeight + 24 + 2 * (PrizeCell + 10) + 20, RedeemTop = DrawTop + 196;
// 704 + 214 + 76 + 84 = 1078, which is exactly where the strip of side buttons ends. Anything
// placed lower must be added here, or the content is no longer centred as a whole.
constexpr float ContentHeight = RedeemTop + RedeemHeight + 76 + 84;

// Serves both lists; `limited` changes only the node's name.
GachaChanceRowView BuildChanceRow(Node& list, bool limited) {
    Image& card = kit::Named(limited ? "LimitedChance" : "Chance", kit::Card(list, Theme::White, At::Strip(112)));
    InventoryItemBox& box = BuildInventoryItemBox(card.node(), 88);
    At::Left(88, 88, 14).ApplyTo(box.node());
    // The quantity text starts at 120 to clear the box, which ends at 14 + 88 = 102, and stops 180
    // short of the right edge, where the percent text takes 160 + 20.
    return {.node = card.node(),
            .box = box,
            .quantityText = kit::InkLabel(card, "", Theme::SmallSize, At::Strip(36, 0, 120, 180), Align::Left),
            .percentText = kit::InkLabel(card, "", Theme::BodySize, At::Right(160, 40, 20), Align::Right)};
}

}  // namespace

// The parts fill the card's 214 from the top: the box from 12 to 104, the amount from 110 to 142,
// and the button from 152 to 204. A taller part has to take its room from the small gaps between
// them.
GachaRedeemRowView BuildGachaRedeemRowView(Node& list) {
    Image& card = kit::Named("Milestone", kit::Card(list, Theme::White, At::Size(RedeemWidth, RedeemHeight)));
    GachaInventoryItemBox& box = BuildGachaInventoryItemBox(card.node(), 92);
    At::Top(92, 92, 0, 12).ApplyTo(box.node());
    auto& button = kit::Named("Redeem", kit::Button(card, "Claim", Theme::Gold, At::BottomStrip(52, 10, 12, 12)));
    return {.node = card.node(),
            .box = box,
            .amountText = kit::InkLabel(card, "", Theme::SmallSize, At::TopStrip(32, 110, 6, 6)),
            .button = button,
            .exclamationMark = kit::Badge(button)};
}

GachaDrawView BuildGachaDrawView(Node& layer) {
    const kit::PanelView page = kit::Page(layer, "Prize Draw", Theme::Purple);
    GachaDrawView view{.page = page};
    // Centred, so that a tall screen shares its room above and below rather than leaving a band at the bottom.
    Node& body = kit::Area(page.body, "Content", At::Strip(ContentHeight));

    Image& header = kit::Card(body, Theme::White, At::TopStrip(HeaderHeight, 0, 20, 20));
    view.eventImage = kit::IconTile(header, {}, Theme::Purple, At::TopLeft(96, 96, 16, 16)).icon;
    kit::Note(header, SpriteTag(TextSprite::Clock) + " Ends in", Theme::SmallSize, At::TopStrip(30, 14, 128, 16),
              Align::Left);
    view.endTimeText = kit::InkLabel(header, "", Theme::BodySize, At::TopStrip(38, 44, 128, 16), Align::Left);
    view.drawsNeededText = kit::InkLabel(header, "", Theme::SmallSize, At::TopStrip(32, 84, 128, 16), Align::Left);
    view.limitedRewardText = kit::InkLabel(header, "", Theme::SmallSize, At::BottomStrip(32, 8, 16, 16), Align::Left);

    // The prizes, which light up in turn while a draw spins.
    Node& grid = kit::Grid(body, {PrizeCell, PrizeCell + 10}, PrizeColumns, 6,
                           At::TopStrip(2 * (PrizeCell + 10) + 6, HeaderHeight + 24, 20, 20));
    // Boxes are appended in the order of their cells, so an index in prizeBoxes is also the place
    // in the grid, counted from 0 to 7.
    for (int i = 0; i < PrizeBoxCount; ++i) {
        Node& cell = kit::Area(grid, "Prize", At::Size(PrizeCell, PrizeCell + 10));
        GachaInventoryItemBox& box = BuildGachaInventoryItemBox(cell, PrizeBox);
        // The box stands 6 above the cell's bottom, which leaves 152 - 6 - 112 = 34 over it for
        // the limit tag that sticks out at the top.
        At::Bottom(PrizeBox, PrizeBox, 0, 6).ApplyTo(box.node());
        view.prizeBoxes.push_back(box);
    }

    Node& draws = kit::Area(body, "Draws", At::TopStrip(104, DrawTop, 20, 20));
    view.drawOneButton = kit::Named("DrawOne", kit::Button(draws, "Draw 1  " + SpriteTag(TextSprite::GachaToken) + "1",
                                                           Theme::Green, At::Left(310, 100, 10)));
    view.drawTenButton =
        kit::Named("DrawTen", kit::Button(draws, "Draw 10  " + SpriteTag(TextSprite::GachaToken) + "10", Theme::Gold,
                                          At::Right(310, 100, 10)));
    view.drawOneExclamation = kit::Badge(*view.drawOneButton);
    view.drawTenExclamation = kit::Badge(*view.drawTenButton);
    // While a draw spins, it covers both draw buttons.
    view.skipDrawButton = kit::Named("SkipDraw", kit::Button(draws, "Skip", Theme::Blue, At::Fill(10, 10, 0, 0)));
    // Hidden at first so that the draw buttons can be reached; the view's owner has to show it for
    // a draw and hide it again.
    view.skipDrawButton->node().SetActive(false);

    // Starts at 508 + 116 = 624, 12 below the draw buttons' strip, and ends at 688, 16 above the
    // milestones' heading.
    Node& options = kit::Area(body, "Options", At::TopStrip(64, DrawTop + 116, 20, 20));
    view.skipAnimationToggle = kit::Switch(options, At::Left(104, 56, 10));
    kit::Label(options, "Skip animation", Theme::SmallSize, At::Left(260, 56, 126), Align::Left);
    view.chanceButton = kit::Named("Chances", kit::Button(options, "Chances", Theme::Indigo, At::Right(200, 64, 10)));

    kit::Label(body, "Draw milestones this week", Theme::BodySize, At::TopStrip(40, RedeemTop, 20, 20));
    // Left empty here: the milestones come from BuildGachaRedeemRowView, called with the list to
    // add to. The 16 beyond a card's height keeps the cards from filling the strip edge to edge.
    view.redeemList = kit::ScrollRow(body, Theme::Gap, At::TopStrip(RedeemHeight + 16, RedeemTop + 48, 20, 20));

    Node& sides = kit::Area(body, "Sides", At::TopStrip(84, RedeemTop + RedeemHeight + 76, 20, 20));
    view.questsButton = kit::Named("Quests", kit::Button(sides, "Quests", Theme::Green, At::Left(204, 80, 6)));
    view.questsExclamation = kit::Badge(*view.questsButton);
    view.giftPackButton = kit::Named("GiftPacks", kit::Button(sides, "Gift Packs", Theme::Orange, At::Size(204, 80)));
    view.giftPackExclamation = kit::Badge(*view.giftPackButton);
    view.grandPrizeButton =
        kit::Named("GrandPrize", kit::Button(sides, "Grand Prize", Theme::Purple, At::Right(204, 80, 6)));
    view.grandPrizeExclamation = kit::Badge(*view.grandPrizeButton);
    return view;
}

// The row counts are fixed when the popup is built, so the caller must know both beforehand. A
// count of 0 leaves that section with its heading and total only.
GachaChanceView BuildGachaChanceView(Node& layer, int limitedRows, int regularRows) {
    const kit::PanelView popup = kit::Popup(layer, "Chances", Theme::Indigo, {660, 1000});
    GachaChanceView view{.popup = popup};
    view.scroll = kit::ScrollList(popup.body, Theme::Gap, At::Fill(0, 0, 0, 10));
    // The list's children are added in reading order, each heading and total before its rows, so
    // moving a call moves that part on the screen.
    Node& list = *view.scroll->content;
    kit::Label(list, "Limited prizes", Theme::BodySize, At::Strip(40));
    view.limitedTotalChanceText = kit::InkLabel(list, "", Theme::SmallSize, At::Strip(32));
    for (int i = 0; i < limitedRows; ++i) view.limitedRows.push_back(BuildChanceRow(list, true));
    kit::Label(list, "Other prizes", Theme::BodySize, At::Strip(40));
    view.regularTotalChanceText = kit::InkLabel(list, "", Theme::SmallSize, At::Strip(32));
    for (int i = 0; i < regularRows; ++i) view.regularRows.push_back(BuildChanceRow(list, false));
    return view;
}

GachaButtonView BuildGachaButtonView(Node& stack) {
    kit::TileButton& tile = kit::Named("Gacha", kit::SideButton(stack, "gacha_token", "Gacha"));
    // The negative offset hangs the token count below the tile, from 10 to 40 under its edge.
    Image& pill = kit::Pill(tile, At::Bottom(96, 30, 0, -40));
    return {.button = tile,
            .tokensText = kit::Label(pill, "", Theme::LeastSize, At::Fill(4, 4, 0, 0)),
            .exclamationMark = kit::Badge(tile)};
}

}  // namespace qs
