/*
 * Builds the node trees of the shop, first the page with its scrolling grid and then single cells
 * on request, and hands the finished parts to their controllers through public refs. Texts start
 * empty and are filled by the controllers when the list is rebuilt.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_view.h"
#include "game/race/shops/race_event_shop_panel_manager.h"
#include "game/ui/kit/kit.h"

namespace qs {
namespace {

// The grid and the slot of each cell both take this size, so they stay in step.
constexpr Vec2 Cell{210, 330};

}  // namespace

Node& BuildRaceEventShopPage(Node& layer) {
    kit::PanelView view = kit::ClosableTabPage(layer, "Event Shop", Theme::Purple);
    view.root->name = "RaceEventShopPage";
    // The controller sits on the root because the panel manager looks for it on the node returned
    // here.
    auto& controller = view.root->Add<RaceEventShopPanelObjectController>();
    controller.view = view;
    controller.scrollRect = kit::ScrollGrid(view.body, Cell, 3, Theme::Gap, At::Fill(12, 12, 0, 0));
    return *view.root;
}

RaceEventShopItemController& BuildRaceEventShopCell(Node& grid) {
    Node& slot = kit::Area(grid, "Item", At::Size(Cell.x, Cell.y));
    auto& cell = slot.Add<RaceEventShopItemController>();
    // The card moves inside its slot, which the grid places.
    Image& card = kit::Card(slot, Theme::White, At::Fill());
    // PlayIntroAnimation moves the node that carries this group, so it goes on the card; on the
    // slot, the tween would disturb the place given by the grid.
    cell.canvasGroup = card.node().Add<CanvasGroup>();
    cell.itemBGImage = kit::Box(card, Theme::White, At::TopStrip(150, 8, 8, 8), 16);
    // The rarity's colour fades into the card, behind the item's own tile.
    cell.itemBGImage->box.bottomColor = Theme::White;
    cell.boxParent = kit::Area(*cell.itemBGImage, "Box", At::Fill());
    // Read as height and then offset, the strips stack without overlap: the picture ends at 8 +
    // 150 = 158, the name at 192, the amount at 224 and the limit at 254, while the button starts
    // at 330 - 74 = 256.
    cell.itemNameText = kit::InkLabel(card, "", Theme::LeastSize, At::TopStrip(28, 164, 6, 6));
    cell.itemAmountText = kit::InkLabel(card, "", Theme::SmallSize, At::TopStrip(30, 194, 6, 6));
    cell.purchaseLimitText = kit::Note(card, "", Theme::LeastSize, At::TopStrip(26, 228, 6, 6));
    cell.purchaseLimitGo = cell.purchaseLimitText->node();
    cell.buyButton = kit::Named("Buy", kit::Button(card, "", Theme::Green, At::BottomStrip(64, 10, 10, 10)));

    // Lies on the same strip as the buy button and takes the taps there while it shows; SetSoldOut
    // switches it on.
    Image& soldOut = kit::Named("SoldOut", kit::Card(card, Theme::Faded, At::BottomStrip(64, 10, 10, 10)));
    soldOut.raycastTarget = true;
    kit::InkLabel(soldOut, "Sold Out", Theme::SmallSize);
    cell.soldOutGo = soldOut.node();
    soldOut.node().SetActive(false);

    const kit::LockCoverView lock = kit::LockCover(card);
    cell.lockGo = lock.node;
    cell.lockText = lock.label;
    return cell;
}

}  // namespace qs
