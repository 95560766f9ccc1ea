#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/scene/node.h"
#include "game/core/currency/currency_type.h"

namespace qs {

class InventoryItemBox;
struct GrowthEventConfig;

// What the growth event's screens share.
namespace GrowthUi {

DateTime Now();
/// The keys of the running occurrences, the scheduler refreshed.
std::vector<std::uint64_t> ActiveKeys();
/// Every "*" shows the target.
std::string MissionText(const std::string& pattern, int target);
/// Only as many as there are boxes, items and amounts.
void ShowBoxes(const std::vector<Ref<InventoryItemBox>>& boxes,
               const std::vector<std::pair<CurrencyType, int>>& rewards);
/// Pays what is listed and shows it; what comes to nothing is left out.
void Grant(const std::vector<std::pair<CurrencyType, int>>& rewards, const char* source);
/// The name of the event's kind of spending, for analytics.
std::string EventTypeName(const GrowthEventConfig* config);

}  // namespace GrowthUi
}  // namespace qs
