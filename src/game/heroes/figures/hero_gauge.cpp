/*
 * Builds the label rows of a hero: a progress bar with a count, and plain captions below or
 * instead of it.
 */
#include "game/heroes/figures/hero_gauge.h"

#include <fmt/format.h>

#include "game/ui/kit/kit.h"

namespace qs {
namespace {

constexpr float RowPitch = 50;

Node& AddRow(Node& labels, int row) {
    // Rows are stacked downwards: row 2 sits 100 below row 0.
    return kit::Area(labels, "Row", At::Center(260, RowPitch, 0, -RowPitch * static_cast<float>(row)));
}

}  // namespace

HeroGauge::HeroGauge(Node& labels, Sprite icon) {
    Node& row = AddRow(labels, 0);
    kit::ProgressBar& bar = kit::Bar(row, Theme::Gold, At::Center(160, 40, 14));
    slider_ = bar;
    label_ = kit::Label(bar, "", 46, At::Center(130, 60, 6));
    label_->sizeTagBase = 0.45f;
    kit::Icon(bar, std::move(icon), At::Left(56, 56, -32));
}

void HeroGauge::Show(int count, int threshold) const {
    count = std::max(count, 0);
    // The threshold is printed smaller than the count. For 3 of 10 the bar stands at 0.3; a
    // threshold below 1 divides by 1 instead, which avoids a division by zero.
    label_->SetText(fmt::format("{}<size=0.35>/{}", count, threshold));
    slider_->SetValue(static_cast<float>(count) / static_cast<float>(std::max(threshold, 1)));
}

Text& AddHeroCaption(Node& labels, int row, float fontSize) {
    return kit::Label(AddRow(labels, row), "", fontSize, At::Size(0, 0));
}

}  // namespace qs
