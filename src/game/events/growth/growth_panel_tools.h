#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/task.h"
#include "engine/base/date_time.h"
#include "engine/scene/node.h"
#include "game/core/currency/currency_type.h"

namespace qs {

class InventoryItemBox;
struct GrowthEventConfig;
namespace kit {
class ProgressBar;
}

// What the growth event's screens share.
namespace GrowthUi {

DateTime Now();
/// The keys of the running occurrences, the scheduler refreshed.
std::vector<std::uint64_t> ActiveKeys();
/// Every "*" shows the target.
std::string MissionText(const std::string& pattern, int target);
/// A mission's bar, filled up to its target (at least 1), with the progress as it stands over it: "30/25".
void ShowMissionProgress(kit::ProgressBar& bar, int progress, int target);
/// Only as many as there are boxes, items and amounts.
void ShowBoxes(const std::vector<Ref<InventoryItemBox>>& boxes,
               const std::vector<std::pair<CurrencyType, int>>& rewards);
/// A claimed mission's rewards pop one after another, each ticked at the top of its pop.
void PlayItemBoxesAnimation(const std::vector<Ref<InventoryItemBox>>& boxes);
/// Pays what is listed and shows it; what comes to nothing is left out.
void Grant(const std::vector<std::pair<CurrencyType, int>>& rewards, const char* source);
/// The currency bar of a growth screen: exactly these, side by side.
void ShowCurrencies(const std::vector<CurrencyType>& currencies);
/// The currencies of a reward list, each once, from the last item to the first.
std::vector<CurrencyType> CurrenciesOf(const std::vector<CurrencyType>& items);
/// The name of the event's kind of spending, for analytics.
std::string EventTypeName(const GrowthEventConfig* config);

/// A panel's opening: from 0.4 of its size it swells a little past whole while it rises, then settles back at `rest`.
void PlayOpen(Node& root, Vec2 rest);
/// How the rows of a list come in.
struct RowIntro {
    float fromBelow = 80;
    /// Of its size; it grows to whole with a little overshoot.
    float startScale = 1;
    bool fade = true;
    /// Each row starts this much after the one before it.
    float stagger = 0;
};
/// Each active row of a list rises into its place from below. It waits a frame, for the list to place rows that
/// were just shown.
Task PlayRowIntros(std::vector<Ref<Node>> rows, RowIntro intro = {});
/// Ends the rows' intros where they would have ended.
void EndRowIntros(const std::vector<Ref<Node>>& rows);

}  // namespace GrowthUi
}  // namespace qs
