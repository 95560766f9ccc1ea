/*
 * Runs a scrolling list of upgrades inside a popup. Load makes one button for each upgrade without
 * a look, so values and counts are available before the popup is ever opened, and Open then builds
 * the rows. The buttons keep the order of the table, and that index alone ties each one to its
 * saved level in Load and StoreLevels.
 */
#include "game/progression/upgrades/upgrade_list.h"

#include "engine/base/enum_names.h"
#include "game/progression/upgrades/special_upgrades_prompt_panel.h"
#include "game/progression/upgrades/zoom_panel.h"
#include "game/ui/kit/kit.h"

namespace qs {
namespace {

/// Between the rows and the sides of their well.
constexpr float WellPadding = 8;

}  // namespace

UpgradeList::UpgradeList(const kit::PanelView& panel, ScrollView& scrollView, CurrencyType currency, At listPlace)
    : panel_(panel), scrollView_(scrollView), currency_(currency), listPlace_(listPlace) {}

void UpgradeList::ShareRoomWith(std::function<bool()> isBelowShown, At placeWithout) {
    // The test is stored and asked again at every opening, so the list can take a different place
    // each time.
    isBelowShown_ = std::move(isBelowShown);
    placeWithoutBelow_ = placeWithout;
}

void UpgradeList::Load(const std::vector<UpgradeData>& upgrades, std::vector<int>& levels) {
    // New upgrades missing from an older save start at level 0. Surplus levels are kept, as the
    // vector is never shortened here.
    if (levels.size() < upgrades.size()) levels.resize(upgrades.size());
    for (int i = 0; i < Count(upgrades); ++i) {
        Node& row = kit::Area(scrollView_->content, std::string(EnumName(upgrades[i].upgradeType)) + "Upgrade",
                              At::Strip(UpgradeRowHeight));
        // Buttons are appended, so a second Load would add the rows again and break the match
        // between index and level.
        buttons_.push_back(row.Add<SpecialUpgradesPanelButton>(upgrades[i], levels[i]));
    }
}

void UpgradeList::StoreLevels(std::vector<int>& levels) const {
    // at() throws if the vector is shorter than the list, so pass one at least as long as Load
    // left it.
    for (int i = 0; i < Count(buttons_); ++i) levels.at(i) = buttons_[i]->upgradeLevel;
}

void UpgradeList::LockWhere(const std::function<bool(const UpgradeData&)>& isLocked) {
    using enum SpecialUpgradeButtonState;
    // Rows that the test no longer matches are unlocked again by the same call.
    for (const auto& button : buttons_) button->SetState(isLocked(button->upgradeData) ? Hidden : Unlocked);
}

void UpgradeList::HandleAffordability() {
    for (const auto& button : buttons_) button->HandleAffordability();
}

// If two upgrades share a type, the first in the table wins. An unknown type gives an empty
// reference, which GetUpgradeValue turns into 0.
Ref<SpecialUpgradesPanelButton> UpgradeList::GetButtonByType(UpgradeType type) const {
    for (const auto& button : buttons_) {
        if (button->upgradeData.upgradeType == type) return button;
    }
    return {};
}

float UpgradeList::GetUpgradeValue(UpgradeType type) const {
    const auto button = GetButtonByType(type);
    return button ? button->GetValue() : 0;
}

int UpgradeList::GetAvailableUpgradeCount() const {
    // Each upgrade is held against the full balance: with 100 diamonds and two upgrades at 80,
    // both count, though only one can be paid for.
    return static_cast<int>(std::ranges::count_if(buttons_, [](const auto& button) { return button->IsUpgradable(); }));
}

void UpgradeList::Open() {
    // A repeated call would enter the modal twice, while Close leaves it once.
    if (std::exchange(isOpen_, true)) return;
    for (const auto& button : buttons_) button->BuildView();
    if (isBelowShown_) (isBelowShown_() ? listPlace_ : placeWithoutBelow_).ApplyTo(*scrollView_->node().Parent());
    ZoomIn(panel_);

    modal_.Enter({currency_});
    // Movement left over from the last visit could carry the list away from the top again.
    scrollView_->StopMovement();
    scrollView_->ScrollToTop();
}

void UpgradeList::Close() {
    if (!std::exchange(isOpen_, false)) return;
    // The prompt sells an upgrade of this list, so it must not outlast it. The call does nothing
    // if the prompt is closed.
    SpecialUpgradesPromptPanel::Instance()->ClosePanel();
    ZoomOut(panel_);
    modal_.Leave();
}

UpgradeList& AddUpgradeList(const kit::PanelView& panel, CurrencyType currency, At listPlace) {
    // The rows lie in a well of their own, so that the row that its foot cuts reads as cut there, and not as running on
    // under what stands below the list.
    Image& well = kit::Box(panel.body, Theme::Sunk, listPlace, Theme::Radius);
    well.node().name = "Well";
    ScrollView& scroll = kit::ScrollList(well, 12, At::Fill(WellPadding, WellPadding, 0, 0));
    kit::FadeEnds(scroll, Theme::Sunk);
    // The list is added to the root and not to the window, which is switched off below until the
    // popup opens.
    auto& list = panel.root->Add<UpgradeList>(panel, scroll, currency, listPlace);
    panel.close->onClickBound.Add(list, &UpgradeList::Close);
    panel.window->SetActive(false);
    return list;
}

}  // namespace qs
