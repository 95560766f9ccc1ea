#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/events/gacha/gacha_schedule.h"
#include "game/ui/kit/panels.h"

namespace qs {

// What the gacha event's panels share.
namespace GachaUi {

/// To the normal profile, as `Grants::Give` hands a currency over; nothing for an amount below 1.
void Give(CurrencyType item, int amount, const char* source);
/// Pays what is listed and shows it in one popup, equal items apart.
void Grant(const std::vector<std::pair<CurrencyType, int>>& rewards, const char* source);

/// The window open now of `config`; when none is given, of `fallback`, else the first open one, whose config then
/// becomes `config`. False, with `config` as it was given, when none is open.
bool ResolveWindow(ConfigRow<GachaEventConfig>& config, ConfigRow<GachaEventConfig> fallback, GachaEventWindow& window);

}  // namespace GachaUi

/// A popup over the draw panel, with the event's picture, a title and the countdown of its window above its body.
struct GachaSideView {
    kit::PanelView popup;
    Ref<Image> eventImage;
    Ref<Text> titleText;
    Ref<Text> endTimeText;
    /// Under the header.
    Ref<Node> body;
};
GachaSideView BuildGachaSideView(Node& layer, std::string title, Color color);

}  // namespace qs
