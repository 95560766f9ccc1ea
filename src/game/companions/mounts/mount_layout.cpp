/*
 * Builds the widgets of the mount page and returns references to them in one view struct, without
 * binding a press or filling in a value. The page gets its tabs first, then the upgrade and
 * transformation sections, which fill the same area below the tabs, and last the lock cover.
 * Neither section is hidden here, so the view's owner has to choose which one shows. Sizes that
 * depend on each other are derived from shared constants.
 */
#include "game/companions/mounts/mount_layout.h"

#include "engine/render/model_preview.h"
#include "game/companions/mounts/mount_rules.h"
#include "game/companions/mounts/mount_visual_controller.h"
#include "game/ui/kit/kit.h"

namespace qs {
namespace {

/// Room for the Crew tab's own tabs below the page.
constexpr float SubTabRoom = 250;
constexpr float StatHeight = 58, CellSize = 112;
constexpr int MostEffects = 3;
// The tile ends at 14 + 200 = 214 and its right arrow sticks out by 26 to 240, so text from 264
// keeps clear of both.
constexpr float HeadHeight = 230, PreviewSize = 200, TextLeft = PreviewSize + 64, UpgradeStatHeight = 52;

MountStatRowView StatRow(Node& column, std::string name, float height = StatHeight) {
    Node& row = kit::Area(column, name, At::Strip(height));
    // The name is moved away here, so the row above has to be made from it first.
    Text& label = kit::InkLabel(row, std::move(name), 28, At::Left(240, height, 20), Align::Left);
    kit::Icon(row, "arrow_right", At::Right(36, 36, 170));
    // Measured from the right edge, the next value takes 16 to 166, the arrow 170 to 206 and the
    // current value 216 to 366. Widening one means shifting its neighbours.
    return {.name = label,
            .current = kit::InkLabel(row, "", 28, At::Right(150, height, 216), Align::Right),
            .next = kit::Label(row, "", 28, At::Right(150, height, 16), Align::Right)};
}

/// The mount turning in a preview that fills `parent`.
Ref<MountModelVisualController> TurningModel(kit::Parent parent, At at) {
    Node& area = kit::Area(parent, "MountModel", at);
    auto& models = area.Add<MountModelVisualController>();
    models.mountCamera = area.Add<ModelPreview>();
    // Frames a mount of about 2 by 2.5 from a little above.
    models.mountCamera->eye = {0, 2, 4.8f};
    // The look drops 1.1 over a distance of 4.8, about 13 degrees.
    models.mountCamera->target = {0, 0.9f, 0};
    return models;
}

MountVisualController& BuildMountPreview(Image& tile) {
    auto& preview = tile.node().Add<MountVisualController>();
    preview.models = TurningModel(tile, At::Fill(0, 0, 4, 30));
    preview.mountNameTMP = kit::Label(tile, "", 22, At::BottomStrip(30, 6, 4, 4));
    preview.leftButton =
        kit::Named("PreviousMount", kit::IconButton(tile, "arrow_left", Theme::Indigo, At::Left(64, 64, -26, 10)));
    preview.rightButton =
        kit::Named("NextMount", kit::IconButton(tile, "arrow_right", Theme::Indigo, At::Right(64, 64, -26, 10)));
    return preview;
}

void BuildUpgrade(MountView& view, Node& body) {
    constexpr float StarsTop = HeadHeight + 12, StatsTop = StarsTop + 58;
    // Worked through, the stars start at 242, the stats at 300, the bar at 548 and the buttons at
    // 612. The stats card is 4 * 52 + 24 = 232 high and ends at 532, which leaves 16 above the
    // bar.
    constexpr float BarTop = StatsTop + 4 * UpgradeStatHeight + 40, ButtonsTop = BarTop + 44 + 20;
    Node& page = kit::Area(body, "Upgrade", At::Fill(0, 0, 96, 0));
    view.upgradeSection = page;
    // Centred, so that a tall screen shares its room above and below rather than leaving a band under the buttons.
    Node& section = kit::Area(page, "Content", At::Strip(ButtonsTop + 96));
    Image& head = kit::Card(section, Theme::White, At::TopStrip(HeadHeight));
    Image& tile = kit::Tile(head, Theme::Blue, At::Left(PreviewSize, PreviewSize, 14));
    view.tierMountTile = tile;
    view.tierMountIcon = kit::Icon(tile, "mount", At::TopLeft(52, 52, 8, 8));
    view.preview = BuildMountPreview(tile);
    view.tierText = kit::InkLabel(head, "", 40, At::TopStrip(50, 34, TextLeft, 20), Align::Left);
    view.tierStarText = kit::InkLabel(head, "", 28, At::TopStrip(36, 86, TextLeft, 20), Align::Left);
    kit::Icon(head, "arrow_right", At::TopLeft(30, 30, TextLeft, 128));
    view.nextTierStarText = kit::Label(head, "", 28, At::TopStrip(36, 125, TextLeft + 40, 20), Align::Left);
    view.unlockedText = kit::Note(head, "", 24, At::TopStrip(34, 170, TextLeft, 20), Align::Left);

    Node& stars = kit::Row(section, 6, At::TopStrip(48, StarsTop));
    // One star for each part of a tier, so a change of that constant changes the row too.
    for (int star = 0; star < MountStatsDataSO::PartsPerTier; ++star)
        view.stars.push_back(kit::Icon(stars, "star", At::Size(46, 46)));

    Image& statsCard = kit::Card(section, Theme::White, At::TopStrip(4 * UpgradeStatHeight + 24, StatsTop));
    Node& column = kit::Column(statsCard, 0, At::Fill(0, 0, 12, 12));
    // The number of names has to match the 4 in the card's height and in BarTop. A fifth row would
    // need 260 where the column has 208.
    for (const char* name : {"Double Shot", "Crit Chance", "Attack", "Income"})
        view.stats.push_back(StatRow(column, name, UpgradeStatHeight));

    view.expBar = kit::Bar(section, Theme::Gold, At::TopStrip(44, BarTop, 40, 40));
    // Offsets of 160 to either side with a width of 300 leave 20 between the two buttons.
    view.levelUpButton =
        kit::Named("LevelUp", kit::PriceButton(section, "horseshoe", "", At::Top(300, 96, -160, ButtonsTop)));
    view.quickLevelUpButton =
        kit::Named("QuickLevelUp", kit::PriceButton(section, "horseshoe", "", At::Top(300, 96, 160, ButtonsTop)));
}

void BuildTransformation(MountView& view, Node& body, const std::vector<std::string>& icons) {
    Node& section = kit::Area(body, "Transformation", At::Fill(0, 0, 96, 0));
    view.transformationSection = section;
    ScrollView& list = kit::ScrollRow(section, Theme::Gap, At::TopStrip(CellSize + 16));
    // Cell i, the node name with i in it and icon i all belong to the same mount, so the icons
    // must come in the order of the mounts.
    for (int i = 0; i < Count(icons); ++i) {
        kit::TileButton& button =
            kit::Named("Mount" + std::to_string(i),
                       kit::IconButton(*list.content, icons[i], Theme::Blue, At::Size(CellSize, CellSize)));
        MountCellView cell{.button = button, .tile = button.image};
        // The lock, the tick and the badge are separate nodes on the button, so each can be
        // switched without touching the icon.
        cell.lock = kit::Icon(button, "lock", At::BottomLeft(44, 44, 2, 2)).node();
        cell.tick = kit::Icon(button, "check", At::BottomRight(44, 44, 2, 2)).node();
        cell.badge = kit::Badge(button);
        view.cells.push_back(cell);
    }

    // The list above is 128 high and the card starts at 144. The 130 left at the bottom holds the
    // ride and chest buttons, which reach up to 16 + 96 = 112.
    Image& detail = kit::Card(section, Theme::White, At::Fill(0, 0, CellSize + 32, 130));
    const kit::IconTileView tile = kit::IconTile(detail, "mount", Theme::Blue, At::TopLeft(150, 150, 20, 20));
    view.mountTile = tile.tile;
    view.mountIcon = tile.icon;
    view.mountName = kit::InkLabel(detail, "", 38, At::TopStrip(48, 24, 190, 20), Align::Left);
    view.skillName = kit::InkLabel(detail, "", 28, At::TopStrip(38, 80, 190, 20), Align::Left);
    view.skillContent = kit::Paragraph(detail, "", 26, At::TopStrip(80, 122, 190, 20));
    Node& effects = kit::Column(detail, 0, At::TopStrip(MostEffects * StatHeight, 216, 0, 0));
    // The rows are made for the largest number of effects, whatever the mount. Until they are
    // filled in, their labels read Effect0 to Effect2, the same as their node names.
    for (int i = 0; i < MostEffects; ++i) view.effects.push_back(StatRow(effects, "Effect" + std::to_string(i)));
    // The effect rows end at 216 + 3 * 58 = 390, so the model starts at 394. Its lower edge at 176
    // stays above the cost line, which reaches up to 126 + 40 = 166.
    view.detailModel = TurningModel(detail, At::Fill(20, 20, 216 + MostEffects * StatHeight + 4, 176));
    view.costText = kit::InkLabel(detail, "", 28, At::BottomStrip(40, 126, 20, 20));
    view.unlockButton = kit::Named("Unlock", kit::Button(detail, "Unlock", Theme::Green, At::Bottom(300, 96, 0, 20)));
    // Takes exactly the place of the unlock button, so the two must not be shown together.
    view.upgradeButton =
        kit::Named("Upgrade", kit::Button(detail, "Upgrade", Theme::Green, At::Bottom(300, 96, 0, 20)));
    view.mountButton = kit::Named("Ride", kit::Button(section, "Mount", Theme::Gold, At::Bottom(310, 96, -165, 16)));
    view.chestButton =
        kit::Named("OpenChest", kit::PriceButton(section, "mount_chest_key", "", At::Bottom(310, 96, 165, 16)));
    view.chestBadge = kit::Badge(*view.chestButton);
}

}  // namespace

MountView BuildMountView(Node& layer, const std::vector<std::string>& mountIcons) {
    MountView view{.page = kit::TabPage(layer, "Mounts", Theme::Indigo, SubTabRoom)};
    view.tabs = kit::Tabs(view.page.body, {"Upgrade", "Mounts", "Shop"});
    // The bottom bar has a shop tab of its own.
    view.tabs->buttons[2]->node().name = "MountShopTab";
    for (const Ref<kit::TileButton>& tab : view.tabs->buttons) view.tabBadges.push_back(kit::Badge(*tab));
    BuildUpgrade(view, *view.page.body);
    BuildTransformation(view, *view.page.body, mountIcons);
    view.lock = kit::LockCover(view.page.body);
    // The page starts open, and the owner switches the cover on when it is needed.
    view.lock.node->SetActive(false);
    return view;
}

}  // namespace qs
