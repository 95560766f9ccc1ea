#include "game/equipment/timed_offer_page.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/base/enum_names.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "game/core/time/time_manager.h"
#include "game/equipment/timed_offer_shop.h"
#include "game/ui/kit/kit.h"

namespace qs {

namespace {

constexpr float CountdownHeight = 40;
constexpr float CountdownsHeight = 3 * CountdownHeight + 8;
/// How much taller than its least a cell may grow: further, its picture and price would drift apart.
constexpr float MostStretch = 1.6f;
/// In the order of the page's countdowns.
constexpr TimePeriod Periods[] = {TimePeriod::Daily, TimePeriod::Weekly, TimePeriod::Monthly};

}  // namespace

TimedOfferPage::TimedOfferPage(Node& layer, std::string title, Color color, float top)
    : panel(kit::Page(layer, std::move(title), color)), top_(top) {
    Node& countdowns = kit::Column(*panel.body, 4, At::TopStrip(CountdownsHeight, top, 20, 20));
    for (Ref<Text>& text : refreshTexts_) {
        Node& row = kit::Area(countdowns, "Countdown", At::Strip(CountdownHeight));
        text = kit::Label(row, "", 26, At::Fill(), Align::Left);
    }
}

At TimedOfferPage::ListArea() const { return At::Fill(0, 0, top_ + CountdownsHeight + 16, 0); }

void TimedOfferPage::Open(TimedOfferShop& shop) {
    panel.root->SetAsLastSibling();
    panel.Show();
    modal_.Enter({CurrencyType::Gems}, LayoutAxisType::Horizontal);
    shop.InitTimedOffers();
    SetRefreshTexts();
}

void TimedOfferPage::FitRows(ScrollView& list, float least) {
    Node& content = *list.content;
    auto* grid = content.Get<GridLayout>();
    if (!grid || grid->columns <= 0) return;
    int shown = 0;
    for (int i = 0; i < content.ChildCount(); ++i) shown += content.Child(i).IsActiveSelf() ? 1 : 0;
    if (shown == 0) return;
    const int rows = (shown - 1) / grid->columns + 1;
    // The top's padding is the bottom's, and half of what the rows leave once they have grown their most: a tall
    // screen shows the grid in the middle of the list rather than an empty band under it.
    const float edge = grid->padding.bottom;
    const float room = list.node().Size().y - 2 * edge - grid->spacing.y * static_cast<float>(rows - 1);
    grid->cellSize.y = std::clamp(room / static_cast<float>(rows), least, least * MostStretch);
    grid->padding.top = edge + std::max(0.0f, room - grid->cellSize.y * static_cast<float>(rows)) / 2;
    RebuildLayout(content);
}

void TimedOfferPage::Close() {
    panel.Hide();
    modal_.Leave();
}

void TimedOfferPage::SetRefreshTexts() const {
    const DateTime now = TimeManager::GetCurrentServerDateTime();
    for (int i = 0; i < Count(refreshTexts_); ++i)
        refreshTexts_[i]->SetText(fmt::format("{}: {}", EnumName(Periods[i]), GetRefreshText(Periods[i], now)));
}

}  // namespace qs
