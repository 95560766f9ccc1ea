/*
 * Keeps, for each page of a tab bar, what opens it, its sub pages and one sorted list of panels to
 * close. Registration does the sorting, so the closing methods simply walk the list, and features
 * may register in any order.
 */
#include "game/ui/navigation/tab_pages.h"
#include <algorithm>
#include <climits>

namespace qs {

void TabPages::SetOpening(int page, Action open, Action close) {
    openings_[page] = open;
    AddClosing({close, page, {page, 0}});
}

void TabPages::AddSubPage(int page, int place, SubPage subPage) {
    if (subPage.close) AddClosing({subPage.close, std::nullopt, {page, place}});
    std::vector<int>& places = subPlaces_[page];
    // upper_bound puts equal places after those already there. With places {0, 2}, a new 1 goes in
    // at index 1. Both vectors take the same index, which keeps them parallel.
    const auto at = std::ranges::upper_bound(places, place) - places.begin();
    places.insert(places.begin() + at, place);
    std::vector<SubPage>& subPages = subPages_[page];
    subPages.insert(subPages.begin() + at, std::move(subPage));
}

void TabPages::AddClosing(Action close, std::optional<int> page, int place) {
    AddClosing({close, std::nullopt, {page.value_or(INT_MAX), place}});
}

void TabPages::AddClosing(Closing closing) {
    // A panel registered twice is known by its close function. It keeps its first position and
    // takes over only the page on which it stays open, as when a sub page shows the page's own
    // panel.
    if (const auto same = std::ranges::find(closings_, closing.close, &Closing::close); same != closings_.end()) {
        if (closing.keptOpenOn) same->keptOpenOn = closing.keptOpenOn;
        return;
    }
    const auto at = std::ranges::upper_bound(closings_, closing.order, {}, &Closing::order);
    closings_.insert(at, closing);
}

void TabPages::CloseFor(int page) const {
    for (const Closing& closing : closings_) {
        // An empty keptOpenOn differs from every page, so such a panel always closes.
        if (closing.keptOpenOn != page) closing.close();
    }
}

void TabPages::CloseAll() const {
    for (const Closing& closing : closings_) closing.close();
}

void TabPages::Open(int page) const {
    if (const auto found = openings_.find(page); found != openings_.end()) found->second();
}

void TabPages::OpenSubPage(int page, int index) const {
    const std::vector<SubPage>& subPages = SubPagesOf(page);
    if (index < 0 || index >= static_cast<int>(subPages.size())) return;
    for (int other = 0; other < static_cast<int>(subPages.size()); ++other) {
        if (other != index && subPages[other].close) subPages[other].close();
    }
    // open is called unchecked, so every sub page needs one, unlike close, which may be null.
    subPages[index].open();
}

const std::vector<SubPage>& TabPages::SubPagesOf(int page) const {
    // The shared empty list gives callers a reference that stays valid for a page without sub
    // pages.
    static const std::vector<SubPage> none;
    const auto found = subPages_.find(page);
    return found != subPages_.end() ? found->second : none;
}

}  // namespace qs
