/*
 * Lays out three countdown rows at the top of a panel's body and fills them from the server clock
 * on each opening. The constructor leaves the rows blank; their text is set by `Open`, which also
 * shows the panel and enters the modal scope, and `Close` undoes those two.
 */
#include "game/equipment/timed_offer_page.h"

#include <utility>

#include <fmt/format.h>

#include "engine/base/enum_names.h"
#include "game/core/time/time_manager.h"
#include "game/core/time/timed_offer_rules.h"
#include "game/ui/kit/kit.h"

namespace qs {

namespace {

constexpr float CountdownHeight = 40;
// 128: three rows of 40 and the two gaps of 4 between them.
constexpr float CountdownsHeight = 3 * CountdownHeight + 8;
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

// With a `top_` of 0 the lists start at 144, which is 16 under the countdowns.
At TimedOfferPage::ListArea() const { return At::Fill(0, 0, top_ + CountdownsHeight + 16, 0); }

void TimedOfferPage::Open() {
    panel.root->SetAsLastSibling();
    panel.Show();
    modal_.Enter({CurrencyType::Gems}, LayoutAxisType::Horizontal);
    SetRefreshTexts();
}

void TimedOfferPage::Close() {
    panel.Hide();
    modal_.Leave();
}

void TimedOfferPage::SetRefreshTexts() const {
    const DateTime now = TimeManager::GetCurrentServerDateTime();
    // Text and period are paired by index, so both arrays must keep the same order and length. One
    // `now` serves all three rows.
    for (int i = 0; i < Count(refreshTexts_); ++i)
        refreshTexts_[i]->SetText(fmt::format("{}: {}", EnumName(Periods[i]), GetRefreshText(Periods[i], now)));
}

}  // namespace qs
