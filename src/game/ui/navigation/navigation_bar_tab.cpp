/*
 * Switches tabs and sub tabs between an active and a passive look. A bar tab takes its numbers
 * from one of two fixed looks: its icon glides there over LookSeconds, while background and name
 * jump at once. A sub tab changes only colour and size. Its tap goes to the bar first and then
 * runs the action bound to it.
 */
#include "game/ui/navigation/navigation_bar_tab.h"

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/kit/theme.h"
#include "game/ui/navigation/bottom_bar.h"

namespace qs {
namespace {

struct TabLook {
    Color color;
    float top;  ///< Of the background, above the middle of the tab.
    float iconY;
    float iconScale;
    float nameY;
    float nameScale;
};

constexpr TabLook ActiveLook{Theme::Indigo, 92, 65, 1.4f, -9, 1};
constexpr TabLook PassiveLook{Theme::Navy, 76, 35, 1, -30, 0.6f};
constexpr float LookSeconds = 0.2f;

}  // namespace

void NavigationBarTab::ShowAs(bool active) {
    isActive = active;
    const TabLook& look = active ? ActiveLook : PassiveLook;
    if (isCanChangeBackground) background->color = look.color;
    // top counts from the middle of the tab, hence the half height taken off. An active background
    // stands 92 - 76 = 16 higher than a passive one.
    background->node().SetAnchoredPosition({0, look.top - BottomBar::TabHeight / 2});
    Tween::LocalMoveY(icon, look.iconY, LookSeconds);
    Tween::Scale(icon, look.iconScale, LookSeconds);
    tabName->node().SetScale(look.nameScale);
    tabName->node().SetLocalPosition({0, look.nameY, 0});
}

NavigationBarSubTab::NavigationBarSubTab(const TabView& view, BottomBar& bar) : TabView(view), bar_(bar) {}

void NavigationBarSubTab::HandleOnSubTabClicked() {
    bar_->HandleSubTabs(*this);
    onSubTabClickedAction();
}

void NavigationBarSubTab::ShowAs(bool active) {
    background->color = active ? Theme::Gold : Theme::Navy;
    background->node().SetSize(active ? Vec2(210, 80) : Vec2(200, 70));
}

}  // namespace qs
