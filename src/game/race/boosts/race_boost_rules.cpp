/*
 * Turns race boosts into saved text and back, and works out the coin multiplier from them. Reading
 * drops a bad entry and goes on with the next, so one damaged piece does not cost the others.
 */
#include "game/race/boosts/race_boost_rules.h"

#include <charconv>

#include <fmt/format.h>

namespace qs {
namespace {

template <class Number>
bool ParseWhole(std::string_view text, Number& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so the end check turns down
    // "12abc".
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

}  // namespace

std::string SerializeBoosts(const RaceBoosts& boosts) {
    std::string text;
    for (const auto& [type, value] : boosts) {
        if (!text.empty()) text += ';';
        text += fmt::format("{}:{}", static_cast<int>(type), value);
    }
    return text;
}

RaceBoosts DeserializeBoosts(std::string_view text) {
    RaceBoosts boosts;
    while (!text.empty()) {
        const std::size_t end = text.find(';');
        const std::string_view entry = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const std::size_t colon = entry.find(':');
        if (colon == std::string_view::npos || entry.find(':', colon + 1) != std::string_view::npos) continue;
        int type = 0;
        float value = 0;
        if (!ParseWhole(entry.substr(0, colon), type) || !ParseWhole(entry.substr(colon + 1), value)) continue;
        if (type == static_cast<int>(RaceBoostType::None)) continue;
        // A repeated type keeps its last value, and a number outside the enum is kept too.
        boosts[static_cast<RaceBoostType>(type)] = value;
    }
    return boosts;
}

float CoinMultiplier(const RaceBoosts& boosts) {
    const auto extra = boosts.find(RaceBoostType::ExtraCoinPercentage);
    // 12.5 gives 1.125; without the boost it is 1.
    return 1 + (extra == boosts.end() ? 0 : extra->second) / 100;
}

}  // namespace qs
