/*
 * Builds the normal and the race bottom bar out of the same pieces. BuildBar makes a bar at its
 * hidden position with a strip for sub tabs, AddTab appends the tabs, and the component that
 * drives the bar is added last. A tapped tab sends only its index through the bar's OnTabTapped,
 * so the order of the AddTab calls decides which page a tab stands for.
 */
#include "game/ui/navigation/navigation_layout.h"

#include "game/ui/kit/kit.h"
#include "game/ui/navigation/bottom_bar.h"
#include "game/ui/navigation/navigation_bar.h"
#include "game/ui/navigation/open_buttons.h"
#include "game/ui/navigation/race_navigation_bar.h"

namespace qs {
namespace {

constexpr float BarHeight = 170;
/// Where the strip of sub tabs has its origin, above the middle of the bar.
constexpr float StripOrigin = 166;

NavigationBarSubTab& BuildSubTab(Node& strip, BottomBar& bar) {
    Node& node = kit::Area(strip, "SubTab", At::Size(200, 76));
    Image& background = kit::Tile(node, Theme::Navy, At::Size(200, 70));
    const TabView view{.button = kit::Tappable(node),
                       .background = background,
                       .icon = kit::Icon(node, {}, At::Left(44, 44, 12, 3)),
                       .tabName = kit::Label(node, "", 27, At::Fill(58, 10, 0, 6)),
                       .exclamationMark = kit::Badge(node)};
    auto& subTab = node.Add<NavigationBarSubTab>(view, bar);
    view.button->onClickBound.Add(subTab, &NavigationBarSubTab::HandleOnSubTabClicked);
    return subTab;
}

BottomBar& BuildBar(Node& layer, std::string name) {
    Node& node = kit::Area(layer, std::move(name), At::BottomStrip(BarHeight));
    // With the pivot in the middle of the lower edge, the position set next places that edge and
    // not the centre.
    node.SetPivot({0.5f, 0});
    node.SetAnchoredPosition({0, BottomBar::HiddenY});

    Node& strip = kit::Area(node, "StripOrigin", At::Center(0, 0, 0, StripOrigin))
                      .AddChild("SubTabs", {0, BottomBar::StripShownY, 0});
    auto& bar = node.Add<BottomBar>(node.Add<CanvasGroup>(), strip);
    // The function holds a Ref to the bar, and each call builds one sub tab under the parent that
    // it is given.
    bar.CreateSubTabs([bar = RefTo(bar)](Node& parent) -> auto& { return BuildSubTab(parent, *bar); });
    return bar;
}

NavigationBarTab& AddTab(BottomBar& bar, const std::string& name, Sprite icon) {
    Node& node = kit::Area(bar, name + "Tab", At::Size(120, BottomBar::TabHeight));
    // Neighbours overlap by half an outline each, so that one line parts them.
    Image& background = kit::Card(node, Theme::Navy, At::Strip(BottomBar::TabHeight, 0, -2, -2));
    background.box.highlight = 0.12f;
    const TabView view{.button = kit::Tappable(node),
                       .background = background,
                       .icon = kit::Icon(node, std::move(icon), At::Size(64, 64)),
                       .tabName = kit::Label(node, name, 36, At::Size(190, 48)),
                       .exclamationMark = kit::Badge(node, At::TopRight(36, 36, 4, 14))};
    auto& tab = node.Add<NavigationBarTab>(view);
    // The index is the count of tabs before this one is pushed: 0 for the first, 4 for the fifth.
    // Pushing the tab before this line would shift every index by one.
    view.button->onClickBound.Add(bar, [&bar, index = Count(bar.navigationBarTabs)] { bar.OnTabTapped.Invoke(index); });
    bar.navigationBarTabs.push_back(tab);
    return tab;
}

void BuildNormalBar(Node& layer) {
    BottomBar& bar = BuildBar(layer, "NavigationBar");
    AddTab(bar, "Shop", "shop");
    // The open button goes on the tab's own node, since its badge code looks up the
    // NavigationBarTab through that node.
    AddTab(bar, "Crew", "🧙").node().Add<CrewPanelOpenButton>();
    AddTab(bar, "Battle", "⚔️");
    AddTab(bar, "Gear", "🛡️").node().Add<GearPanelOpenButton>();
    AddTab(bar, "Raids", "🏰").node().Add<EventsPanelOpenButton>();
    bar.node().Add<NavigationBar>(bar);
}

void BuildRaceBar(Node& layer) {
    BottomBar& bar = BuildBar(layer, "RaceNavigationBar");
    // The order follows RaceNavigationBar::Page: Energy is ShopPage (0), Ranking LeaderboardPage
    // (1), Race MainPage (2), Market EventShopPage (3) and Leave ExitPage (4). Moving a tab
    // without the enum makes taps open the wrong page.
    AddTab(bar, "Energy", "race_energy");
    AddTab(bar, "Ranking", "trophy");
    AddTab(bar, "Race", "🏁");
    AddTab(bar, "Market", "shop");
    NavigationBarTab& exit = AddTab(bar, "Leave", "🚪");
    // With this off, ShowAs skips the colour, so the red set below outlasts every change of look.
    exit.isCanChangeBackground = false;
    exit.background->color = Theme::Red;
    bar.node().Add<RaceNavigationBar>(bar);
}

}  // namespace

void BuildNavigation(Node& layer) {
    BuildNormalBar(layer);
    BuildRaceBar(layer);
}

}  // namespace qs
