#include "game/events/growth/growth_panel_tools.h"

#include "engine/base/enum_names.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/time/time_manager.h"
#include "game/equipment/items/inventory_item_box.h"
#include "game/events/growth/growth_event_manager.h"
#include "game/ui/rewards/rewards_panel.h"

namespace qs::GrowthUi {

DateTime Now() { return TimeManager::GetCurrentServerDateTime(); }

std::vector<std::uint64_t> ActiveKeys() {
    const Ref<GrowthEventManager> scheduler = GrowthEventManager::Instance();
    if (!scheduler) return {};
    scheduler->RefreshNow();
    return scheduler->ActiveKeys();
}

std::string MissionText(const std::string& pattern, int target) {
    std::string text;
    for (const char character : pattern) {
        if (character == '*')
            text += std::to_string(target);
        else
            text += character;
    }
    return text;
}

void ShowBoxes(const std::vector<Ref<InventoryItemBox>>& boxes,
               const std::vector<std::pair<CurrencyType, int>>& rewards) {
    for (int i = 0; i < Count(boxes); ++i) {
        boxes[i]->node().SetActive(HasIndex(rewards, i));
        if (HasIndex(rewards, i)) boxes[i]->Setup(rewards[i].first, static_cast<float>(rewards[i].second));
    }
}

void Grant(const std::vector<std::pair<CurrencyType, int>>& rewards, const char* source) {
    const Ref<CurrencyManager> currencies = CurrencyManager::Instance();
    if (!currencies) return;
    for (const auto& [currency, amount] : rewards) currencies->AddCurrency(currency, amount, source);
    if (!rewards.empty())
        if (const auto panel = RewardsPanel::Instance()) panel->DisplayRewards(rewards);
}

std::string EventTypeName(const GrowthEventConfig* config) {
    return config ? std::string(EnumName(config->missionType)) : "Unknown";
}

}  // namespace qs::GrowthUi
