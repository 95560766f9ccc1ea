/*
 * Builds the mine's screen in code and hands back references to the parts that change later. A
 * centred column holds the depth, the framed grid with the fund and shop beside it, and the tool
 * bar at the bottom; the tool cursors lie in a layer of their own over the page. The sprite and
 * colour of a cell type are chosen here as well, and the grid view uses them when it builds a
 * cell. The grid gets its anchors here but not its manager, so it still shows no cells when the
 * screen is returned.
 */
#include "game/mine/mine_layout.h"

#include "engine/base/enum_names.h"
#include "engine/ui/ui_element.h"
#include "game/mine/mine_grid_view.h"
#include "game/ui/effects/image_roller.h"
#include "game/ui/kit/kit.h"

namespace qs {
namespace {

/// All of it fits the shortest screen, and stands in the middle of a taller one.
constexpr float ContentHeight = 1072;
// The depth pill ends at 4 + 60 = 64, which leaves 12 above the frame.
constexpr float DepthRoom = 76;
// With the depth's room taken off too, 1072 - 76 - 200 = 796 remains for the frame's height.
constexpr float ToolsRoom = 200;
// Leaves 680 - 100 = 580 of the column's width for the frame.
constexpr float SideWidth = 100;

// The pickaxe gets no advert gate, so its adGate and adButton stay empty and must be checked
// before use.
MineToolButtonView BuildToolButton(Node& bar, ToolKind kind, Sprite icon, Color color, At at) {
    MineToolButtonView view;
    Node& slot = kit::Area(bar, std::string(EnumName(kind)), at);
    view.button = kit::Named("Tool", kit::IconButton(slot, icon, color, At::Top(150, 130, 0, 0)));
    view.count = kit::Label(slot, "0", 34, At::BottomStrip(46, 28));
    if (kind != ToolKind::Pickaxe) {
        // A veil that leaves the tool's picture to be seen, and the advert for one more under it, where the counter
        // stands while there are some.
        Node& gate = kit::Area(slot, "AdGate", At::Fill());
        view.adGate = gate;
        kit::Card(gate, Theme::Ink.WithAlpha(0.4f), At::Top(150, 130, 0, 0));
        view.adButton = kit::Named("WatchAd", kit::PriceButton(gate, "ad", "+1", At::Bottom(128, 64, 0, 2)));
    }
    return view;
}

}  // namespace

// An empty sprite means plain rock: BuildCell then adds no icon. A new type that should show one
// needs a case here.
Sprite MineCellSprite(GridType type) {
    switch (type) {
        case GridType::Coal: return "coal";
        case GridType::Gem: return "gems";
        case GridType::Ruby: return "ruby";
        case GridType::Dynamite: return "dynamite";
        case GridType::Drill: return "drill";
        case GridType::Treasure: return "gold_chest";
        case GridType::Axe: return "pickaxe";
        default: return {};
    }
}

// Ores and tools share the colour of common rock and are told apart by their icon alone.
Color MineCellColor(GridType type) {
    switch (type) {
        case GridType::DoubleBlock: return Color::Hex(0x6d6a86);
        case GridType::Treasure: return Theme::Gold;
        default: return Color::Hex(0x9c7a55);
    }
}

MineScreenView BuildMineScreen(Node& layer, int rows, int cols, int visibleRowStart, int visibleRowEnd) {
    MineScreenView view;
    view.page = kit::Page(layer, "Mine", Color::Hex(0x5a4a6e));
    // Centred, so that a tall screen shares its room above and below rather than leaving a band under the tools.
    Node& body = kit::Area(view.page.body, "Content", At::Center(680, ContentHeight));

    Image& depth = kit::Pill(body, At::TopLeft(220, 60, 0, 4));
    kit::Icon(depth, "pickaxe", At::Left(44, 44, 12));
    view.depthText = kit::Label(depth, "4m", 36, At::Fill(62, 16, 0, 0), Align::Left);

    // Both ends count: rows 4 to 9 make 6.
    const int visibleRows = visibleRowEnd - visibleRowStart + 1;
    // The 16 extra units are the 8 of padding that the grid's Fill(8) takes on each side, so the
    // grid is exactly the visible cells in size.
    Image& frame = kit::Card(body, Color::Hex(0x2b2238),
                             At::TopLeft(cols * MineCellSize + 16, visibleRows * MineCellSize + 16, 0, DepthRoom));
    frame.node().name = "Mine";
    Node& grid = kit::Area(frame, "Grid", At::Fill(8));
    // Anchors cover all rows, not just the visible ones; the mask hides views that stand or slide
    // outside the frame.
    grid.Add<ClipMask>();
    view.backgroundImageRoller = BuildRollingPattern(grid);
    view.grid = grid.Add<MineGridView>();
    view.grid->BuildAnchors(rows, cols, visibleRowStart);

    Node& side = kit::Area(body, "Side", At::TopRight(SideWidth, 360, 0, DepthRoom));
    // Placed from the top down: the fund button ends at 100, the bar takes 118 to 152, and the
    // shop 178 to 278 of the 360.
    view.side.fundButton = kit::SideButton(side, "coal", "Fund", At::TopStrip(100));
    view.side.fundBar = kit::Bar(side, Theme::Gold, At::TopStrip(34, 118));
    view.side.fundCounterText = view.side.fundBar->label;
    view.side.fundExclamationMark = kit::Badge(view.side.fundButton);
    view.side.shopButton = kit::SideButton(side, "shop", "Shop", At::TopStrip(100, 178));
    view.side.shopButtonExclamationMark = kit::Badge(view.side.shopButton);

    Node& bar = kit::Area(body, "Tools", At::BottomStrip(ToolsRoom));
    // Stored by the value of ToolKind, so the order of these calls does not matter.
    view.tools.tools[static_cast<int>(ToolKind::Dynamite)] =
        BuildToolButton(bar, ToolKind::Dynamite, "dynamite", Theme::Red, At::Left(200, ToolsRoom, 20));
    view.tools.tools[static_cast<int>(ToolKind::Pickaxe)] =
        BuildToolButton(bar, ToolKind::Pickaxe, "pickaxe", Theme::Blue, At::Center(200, ToolsRoom));
    view.tools.tools[static_cast<int>(ToolKind::Drill)] =
        BuildToolButton(bar, ToolKind::Drill, "drill", Theme::Orange, At::Right(200, ToolsRoom, 20));
    Image& timer = kit::Pill(bar, At::Bottom(170, 40, 0, -2));
    timer.node().name = "PickaxeTimer";
    view.tools.pickaxeTimerPanel = timer.node();
    view.tools.pickaxeTimerText = kit::Label(timer, "", 26, At::Fill(8, 8, 0, 0));

    // Added to the page's root after the content, so that cursors draw over it and are not bound
    // to the centred column.
    view.tools.cursorLayer = kit::Area(view.page.root, "Cursors");
    // Has to follow the tool buttons: each BuildToolButton result replaces the whole entry and
    // would wipe a cursor set earlier. Cursors start hidden.
    for (const auto& [kind, icon] :
         {std::pair{ToolKind::Dynamite, "dynamite"}, {ToolKind::Pickaxe, "pickaxe"}, {ToolKind::Drill, "drill"}}) {
        Image& cursor = kit::Icon(view.tools.cursorLayer, icon, At::Center(120, 120));
        cursor.node().SetActive(false);
        view.tools.tools[static_cast<int>(kind)].cursor = cursor;
    }
    return view;
}

}  // namespace qs
