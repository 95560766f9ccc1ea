/*
 * Compares server dates as text, which works because digits of fixed width, year first, sort in
 * date order.
 */
#include "game/core/time/server_day.h"

#include <algorithm>
#include <cctype>

#include "game/core/time/time_manager.h"

namespace qs {
namespace {

// The cast is needed because isdigit is undefined for the negative values that a plain char may
// hold.
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

/// Digits where `model` has digits, and its other characters where it has them.
bool FitsPattern(std::string_view text, std::string_view model) {
    return text.size() == model.size() &&
           std::ranges::equal(text, model, [](char a, char b) { return IsDigit(b) ? IsDigit(a) : a == b; });
}

}  // namespace

std::string ServerToday() { return TimeManager::GetCurrentServerDateTime().Format("yyyy-MM-dd"); }

bool IsLaterDay(std::string_view lastDay, std::string_view today) {
    // With today "2026-03-10", a stored "2026-03-09" or "2026-3-9" gives true, "2026-03-11" false.
    return !FitsPattern(lastDay, today) || today > lastDay;
}

bool MoveOnToLaterDay(std::string& lastDay, const std::string& today) {
    if (!IsLaterDay(lastDay, today)) return false;
    lastDay = today;
    return true;
}

}  // namespace qs
