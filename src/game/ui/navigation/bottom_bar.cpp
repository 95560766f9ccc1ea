/*
 * Draws and moves a row of tabs and the strip of sub tabs that belongs to one of them. `LayOut`
 * puts everything in place at once, while `RearrangeTabs` and the slides run tweens. The sub tabs
 * come from a pool that `CreateSubTabs` has to fill before `InitSubTabs` asks it for instances.
 * Which page is open is not kept here.
 */
#include "game/ui/navigation/bottom_bar.h"

#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/util/arithmetic.h"

namespace qs {
namespace {

constexpr int InitialSubTabs = 2;
constexpr float SubTabPitch = 210;
constexpr float SubTabY = -36;
constexpr float StripHiddenY = -116;
constexpr float SlideSeconds = 0.25f;
constexpr float StripRiseSeconds = 0.45f;
constexpr float RearrangeSeconds = 0.2f;

}  // namespace

BottomBar::BottomBar(CanvasGroup& group, Node& strip) : canvasGroup(group), subTabsAreaObject(strip) {}

void BottomBar::CreateSubTabs(Prefab<NavigationBarSubTab> subTabPrefab) {
    subTabButtonPool = {std::move(subTabPrefab), *subTabsAreaObject, InitialSubTabs};
}

Ref<NavigationBarSubTab> BottomBar::GetSubTab(int index) const {
    return HasIndex(subTabButtonPool.Objects, index) ? subTabButtonPool.Objects[index] : nullptr;
}

bool BottomBar::ClickSubTab(int index) const {
    const auto subTab = GetSubTab(index);
    if (subTab) subTab->HandleOnSubTabClicked();
    return static_cast<bool>(subTab);
}

void BottomBar::Highlight(int index) {
    for (int i = 0; i < Count(navigationBarTabs); ++i) navigationBarTabs[i]->ShowAs(i == index);
}

void BottomBar::InitSubTabs(int index) {
    // `at` throws on an index out of range, so callers check it with `IsTabIndexValid` first.
    const auto& entries = navigationBarTabs.at(index)->subTabs;
    subTabsAreaObject->SetActive(!entries.empty());
    // The instances in use go back first, so that the loop can hand them out again. One may have
    // served another tab, hence its name, icon, text, place and look are all set anew.
    subTabButtonPool.CloseAll();
    for (int i = 0; i < Count(entries); ++i) {
        NavigationBarSubTab& subTab = subTabButtonPool.GetInstance();
        subTab.node().name = entries[i].name + "SubTab";
        subTab.icon->sprite = entries[i].icon;
        subTab.tabName->SetText(entries[i].name);
        subTab.node().SetAnchoredPosition(
            {Extentions::CalculateOrderedPositionOfset(Count(entries), SubTabPitch, i), SubTabY});
        subTab.ShowAs(i == 0);
    }
}

void BottomBar::HandleSubTabs(const NavigationBarSubTab& clicked) {
    for (const auto& subTab : subTabButtonPool.Objects) subTab->ShowAs(subTab.Get() == &clicked);
}

void BottomBar::RearrangeTabs() { PlaceTabs(RearrangeSeconds); }

void BottomBar::LayOut(int index) {
    SetY(ShownY);
    // Highlighting comes before `PlaceTabs`, which reads `isActive` of each tab to choose its
    // width.
    Highlight(index);
    InitSubTabs(index);
    PlaceTabs(0);
}

void BottomBar::PlaceTabs(float seconds) {
    const float barWidth = node().Size().x;
    // The extra share is for the active tab, which takes two. Five tabs on a bar of 1200 get 200
    // each and the active one 400, which fills the bar exactly.
    const float passiveWidth = barWidth / static_cast<float>(Count(navigationBarTabs) + 1);
    float left = -barWidth / 2;
    for (const auto& tab : navigationBarTabs) {
        const Vec2 size{tab->isActive ? 2 * passiveWidth : passiveWidth, TabHeight};
        const Vec2 place{left + size.x / 2, 0};
        left += size.x;
        // A tween still running from an earlier change would go on pulling the tab towards its old
        // size and place.
        Tween::KillAll(tab);
        if (seconds > 0) {
            Tween::SizeDelta(tab, size, seconds);
            Tween::AnchoredMove(tab, place, seconds);
        } else {
            tab->node().SetSizeDelta(size);
            tab->node().SetAnchoredPosition(place);
        }
    }
}

void BottomBar::SlideIn() {
    Tween::AnchoredMoveY(this, ShownY, SlideSeconds).SetEase(Ease::OutBack);
    Tween::LocalMoveY(subTabsAreaObject, StripShownY, StripRiseSeconds).SetEase(Ease::OutBack);
}

void BottomBar::SlideOut() {
    Tween::AnchoredMoveY(this, HiddenY, SlideSeconds).SetEase(Ease::InSine);
    Tween::LocalMoveY(subTabsAreaObject, StripHiddenY, SlideSeconds).SetEase(Ease::InSine);
}

void BottomBar::SetVisible(bool isVisible) {
    canvasGroup->alpha = isVisible ? 1 : 0;
    // Showing the bar again restores only its alpha; `LayOut` or `SlideIn` brings it back up from
    // the hidden place.
    if (!isVisible) SetY(HiddenY);
}

void BottomBar::SetY(float y) { node().SetAnchoredPosition({node().AnchoredPosition().x, y}); }

}  // namespace qs
