#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "game/core/config/feature_unlock.h"
#include "game/ui/navigation/navigation_bar_tab.h"

namespace qs {

/// A sub tab of a page: its name and icon, the panel that it opens and closes, and whether its badge shows.
struct SubPage {
    NavigationSubTabData tab;
    void (*open)() = nullptr;
    /// Opening another sub tab of the page closes it, as does opening another page. None for a sub tab that shows the
    /// panel of another.
    void (*close)() = nullptr;
    /// None shows no badge.
    bool (*hasActions)() = nullptr;
    /// Its badge shows only if this feature was open when the scene began.
    std::optional<FeatureType> unlockedBy;
};

/// What the pages of a tab bar open and close. Each feature registers its own panels from its scene builder, so that
/// the bar knows no feature. Opening a page closes the panels of the others in the order of their pages, and on a
/// page in the order of their places, the sub tabs' order; a panel of no page closes last. Two at one place close in
/// the order in which they were registered.
class TabPages {
public:
    using Action = void (*)();

    /// The panel of a page, which opening the page opens and opening another closes. Its place on the page is the
    /// first.
    void SetOpening(int page, Action open, Action close);
    /// A sub tab of a page, at its place among them; its panel closes as another page opens, unless it is the page's
    /// own.
    void AddSubPage(int page, int place, SubPage subPage);
    /// A panel that opening any page closes, as though it were at that place of that page, or after all with none.
    void AddClosing(Action close, std::optional<int> page = std::nullopt, int place = 0);

    /// Closes all that is not kept open on this page.
    void CloseFor(int page) const;
    void CloseAll() const;
    /// Nothing when the page has no panel of its own.
    void Open(int page) const;
    /// Closes the panels of the page's other sub tabs, in their order, then opens the panel of this one.
    void OpenSubPage(int page, int index) const;
    /// None when the page has no sub tabs.
    const std::vector<SubPage>& SubPagesOf(int page) const;

private:
    struct Closing {
        Action close;
        std::optional<int> keptOpenOn;
        /// The page, or none after all pages, and the place on it.
        std::pair<int, int> order;
    };

    /// A panel closes once, at its first place, and stays open on the page whose own it is.
    void AddClosing(Closing closing);

    std::vector<Closing> closings_;
    std::map<int, Action> openings_;
    std::map<int, std::vector<SubPage>> subPages_;
    std::map<int, std::vector<int>> subPlaces_;
};

/// What a tab bar asks of a feature's panel, a singleton with `OpenPanel` and `ClosePanel`.
template <class Panel>
void OpenPanelOf() {
    Panel::Instance()->OpenPanel();
}

template <class Panel>
void ClosePanelOf() {
    Panel::Instance()->ClosePanel();
}

/// For a panel that a scene may lack.
template <class Panel>
void OpenPanelIfPresent() {
    if (const auto panel = Panel::Instance()) panel->OpenPanel();
}

template <class Panel>
void ClosePanelIfPresent() {
    if (const auto panel = Panel::Instance()) panel->ClosePanel();
}

template <class Panel>
bool PanelHasActions() {
    return Panel::Instance()->AreAnyActionsAvailable();
}

/// A sub tab that shows a feature's panel, whose badge shows when the panel has something to do.
template <class Panel>
SubPage PanelSubPage(NavigationSubTabData tab) {
    return {.tab = std::move(tab),
            .open = OpenPanelOf<Panel>,
            .close = ClosePanelOf<Panel>,
            .hasActions = PanelHasActions<Panel>};
}

}  // namespace qs
