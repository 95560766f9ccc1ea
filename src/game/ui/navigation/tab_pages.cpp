#include "game/ui/navigation/tab_pages.h"

namespace qs {

void TabPages::AddClosing(Action close, std::optional<int> keptOpenOn) { closings_.push_back({close, keptOpenOn}); }

void TabPages::SetOpening(int page, Action open) { openings_[page] = open; }

void TabPages::SetSubPages(int page, std::vector<SubPage> subPages) { subPages_[page] = std::move(subPages); }

void TabPages::CloseFor(int page) const {
    for (const auto& [close, keptOpenOn] : closings_) {
        if (keptOpenOn != page) close();
    }
}

void TabPages::CloseAll() const {
    for (const Closing& closing : closings_) closing.close();
}

void TabPages::Open(int page) const {
    if (const auto found = openings_.find(page); found != openings_.end()) found->second();
}

const std::vector<SubPage>& TabPages::SubPagesOf(int page) const {
    static const std::vector<SubPage> none;
    const auto found = subPages_.find(page);
    return found != subPages_.end() ? found->second : none;
}

}  // namespace qs
