/*
 * Fills the rows of the chance panel from one event's prize table, and shows or hides its popup.
 * Init keeps the config, binds the close button and runs SetItems; later calls stop at its guard,
 * so the rows keep the stock read then until SetItems runs again. OpenPanel and ClosePanel share
 * one flag, which makes a repeated call do nothing.
 */
#include "game/events/gacha/gacha_lucky_wheel_info_panel_manager.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/ui/scroll_view.h"
#include "game/events/gacha/gacha_draw_rules.h"
#include "game/events/gacha/gacha_panel_data_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/widgets/inventory_item_box.h"

namespace qs {

void GachaLuckyWheelInfoPanelManager::Init(ConfigRow<GachaEventConfig> config) {
    if (_isInitialized) return;
    m_gachaEventConfig = config;
    _isInitialized = true;
    view_.popup.close->onClickBound.Add(this, &GachaLuckyWheelInfoPanelManager::ClosePanel);
    SetItems();
}

void GachaLuckyWheelInfoPanelManager::SetItems() {
    if (!m_gachaEventConfig) return;
    const GachaEventConfig& config = *m_gachaEventConfig;
    const auto data = GachaPanelDataManager::Instance();
    int week = 0;
    // Without the data manager the week stays 0, and the limited rows then show their full limit
    // as remaining.
    if (data) data->TryGetActiveWeekIndex(m_gachaEventConfig, week);
    int limitedRow = 0, regularRow = 0;
    float limitedSum = 0, regularSum = 0;
    const auto fill = [](const GachaChanceRowView& row, const GachaPrizeEntry& entry) {
        if (entry.ItemBoxType) row.box->Setup(*entry.ItemBoxType, static_cast<float>(entry.RewardAmount));
        row.percentText->SetText(GachaDraws::PercentText(entry.FakeChance));
    };
    for (int i = 0; i < Count(config.PrizeEntries); ++i) {
        const GachaPrizeEntry& entry = config.PrizeEntries[i];
        // Limit picks the section, and each section counts its own rows. With limits 3, 0, 0 and
        // 1, entries 0 and 3 take limited rows 0 and 1, and entries 1 and 2 take regular rows 0
        // and 1. A negative limit gets no row and enters neither sum.
        if (entry.Limit > 0) {
            limitedSum += entry.FakeChance;
            if (!HasIndex(view_.limitedRows, limitedRow)) {
                Log::Error("luckyWheelLimitedItemControllers siniri asildi");
                continue;
            }
            const GachaChanceRowView& row = view_.limitedRows[limitedRow++];
            fill(row, entry);
            // The book counts by the entry's place in PrizeEntries, so i is passed and not the row
            // number.
            const int remaining = data ? data->Book().GetPrizeRemaining(&config, i, week) : entry.Limit;
            row.quantityText->node().SetActive(true);
            row.quantityText->SetText(fmt::format("Quantity: {}/{}", remaining, entry.Limit));
        } else if (entry.Limit == 0 && HasIndex(view_.regularRows, regularRow)) {
            const GachaChanceRowView& row = view_.regularRows[regularRow++];
            fill(row, entry);
            row.quantityText->node().SetActive(false);
            regularSum += entry.FakeChance;
        }
    }
    view_.limitedTotalChanceText->SetText("Chance: " + GachaDraws::PercentText(limitedSum));
    view_.regularTotalChanceText->SetText("Chance: " + GachaDraws::PercentText(regularSum));
}

void GachaLuckyWheelInfoPanelManager::OpenPanel() {
    if (_isPanelOpened) return;
    _isPanelOpened = true;
    view_.scroll->ScrollToTop();
    view_.popup.Show();
}

void GachaLuckyWheelInfoPanelManager::ClosePanel() {
    if (!_isPanelOpened) return;
    _isPanelOpened = false;
    view_.popup.Hide();
}

}  // namespace qs
