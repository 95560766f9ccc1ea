#include "game/companions/mounts/mount_layout.h"

#include "game/companions/mounts/mount_rules.h"
#include "game/ui/kit/kit.h"

namespace qs {
namespace {

/// Room for the Crew tab's own tabs below the page.
constexpr float SubTabRoom = 250;
constexpr float StatHeight = 58, CellSize = 112;
constexpr int MostEffects = 3;

MountStatRowView StatRow(Node& column, std::string name) {
    Node& row = kit::Area(column, name, At::Strip(StatHeight));
    Text& label = kit::InkLabel(row, std::move(name), 28, At::Left(240, StatHeight, 20), Align::Left);
    kit::Icon(row, "arrow_right", At::Right(36, 36, 170));
    return {.name = label,
            .current = kit::InkLabel(row, "", 28, At::Right(150, StatHeight, 216), Align::Right),
            .next = kit::Label(row, "", 28, At::Right(150, StatHeight, 16), Align::Right)};
}

void BuildUpgrade(MountView& view, Node& body) {
    Node& section = kit::Area(body, "Upgrade", At::Fill(0, 0, 96, 0));
    view.upgradeSection = section;
    Image& head = kit::Card(section, Theme::White, At::TopStrip(200));
    const kit::IconTileView tile = kit::IconTile(head, "mount", Theme::Blue, At::Left(160, 160, 20));
    view.tierMountTile = tile.tile;
    view.tierMountIcon = tile.icon;
    view.tierText = kit::InkLabel(head, "", 40, At::TopStrip(50, 24, 200, 20), Align::Left);
    view.tierStarText = kit::InkLabel(head, "", 28, At::TopStrip(40, 80, 200, 20), Align::Left);
    view.unlockedText = kit::Note(head, "", 24, At::TopStrip(34, 126, 200, 20), Align::Left);

    Node& stars = kit::Row(section, 6, At::TopStrip(54, 216));
    for (int star = 0; star < MountStatsDataSO::PartsPerTier; ++star)
        view.stars.push_back(kit::Icon(stars, "star", At::Size(50, 50)));

    Image& statsCard = kit::Card(section, Theme::White, At::TopStrip(4 * StatHeight + 24, 286));
    Node& column = kit::Column(statsCard, 0, At::Fill(0, 0, 12, 12));
    for (const char* name : {"Double Shot", "Crit Chance", "Attack", "Income"})
        view.stats.push_back(StatRow(column, name));

    view.expBar = kit::Bar(section, Theme::Gold, At::TopStrip(44, 286 + 4 * StatHeight + 44, 40, 40));
    view.levelUpButton =
        kit::Named("LevelUp", kit::PriceButton(section, "horseshoe", "", At::Bottom(300, 96, -160, 20)));
    view.quickLevelUpButton =
        kit::Named("QuickLevelUp", kit::PriceButton(section, "horseshoe", "", At::Bottom(300, 96, 160, 20)));
}

void BuildTransformation(MountView& view, Node& body, const std::vector<std::string>& icons) {
    Node& section = kit::Area(body, "Transformation", At::Fill(0, 0, 96, 0));
    view.transformationSection = section;
    ScrollView& list = kit::ScrollRow(section, Theme::Gap, At::TopStrip(CellSize + 16));
    for (int i = 0; i < Count(icons); ++i) {
        kit::TileButton& button =
            kit::Named("Mount" + std::to_string(i),
                       kit::IconButton(*list.content, icons[i], Theme::Blue, At::Size(CellSize, CellSize)));
        MountCellView cell{.button = button, .tile = button.image};
        cell.lock = kit::Icon(button, "lock", At::BottomLeft(44, 44, 2, 2)).node();
        cell.tick = kit::Icon(button, "check", At::BottomRight(44, 44, 2, 2)).node();
        cell.badge = kit::Badge(button).node();
        view.cells.push_back(cell);
    }

    Image& detail = kit::Card(section, Theme::White, At::Fill(0, 0, CellSize + 32, 130));
    const kit::IconTileView tile = kit::IconTile(detail, "mount", Theme::Blue, At::TopLeft(150, 150, 20, 20));
    view.mountTile = tile.tile;
    view.mountIcon = tile.icon;
    view.mountName = kit::InkLabel(detail, "", 38, At::TopStrip(48, 24, 190, 20), Align::Left);
    view.skillName = kit::InkLabel(detail, "", 28, At::TopStrip(38, 80, 190, 20), Align::Left);
    view.skillContent = kit::Paragraph(detail, "", 26, At::TopStrip(80, 122, 190, 20));
    Node& effects = kit::Column(detail, 0, At::TopStrip(MostEffects * StatHeight, 216, 0, 0));
    for (int i = 0; i < MostEffects; ++i) view.effects.push_back(StatRow(effects, "Effect" + std::to_string(i)));
    view.costText = kit::InkLabel(detail, "", 28, At::BottomStrip(40, 126, 20, 20));
    view.unlockButton = kit::Named("Unlock", kit::Button(detail, "Unlock", Theme::Green, At::Bottom(300, 96, 0, 20)));
    view.upgradeButton =
        kit::Named("Upgrade", kit::Button(detail, "Upgrade", Theme::Green, At::Bottom(300, 96, 0, 20)));
    view.mountButton = kit::Named("Ride", kit::Button(section, "Mount", Theme::Gold, At::Bottom(310, 96, -165, 16)));
    view.chestButton =
        kit::Named("OpenChest", kit::PriceButton(section, "mount_chest_key", "", At::Bottom(310, 96, 165, 16)));
    view.chestBadge = kit::Badge(*view.chestButton).node();
}

}  // namespace

MountView BuildMountView(Node& layer, const std::vector<std::string>& mountIcons) {
    MountView view{.page = kit::TabPage(layer, "Mounts", Theme::Indigo, SubTabRoom)};
    view.tabs = kit::Tabs(view.page.body, {"Upgrade", "Mounts"});
    BuildUpgrade(view, *view.page.body);
    BuildTransformation(view, *view.page.body, mountIcons);
    return view;
}

}  // namespace qs
