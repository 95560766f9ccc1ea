#pragma once

#include <string>
#include <string_view>

namespace qs {

/// The server's date, "yyyy-MM-dd", as the records of what comes back daily store it.
std::string ServerToday();

/// Whether `today` is a later day than `lastDay`, both server dates written with one pattern of fixed width, such as
/// "yyyy-MM-dd". A stored day that does not fit the pattern counts as long past. An earlier day is no new day: a
/// clock set back and then on again must not hand out one day's free claims twice.
bool IsLaterDay(std::string_view lastDay, std::string_view today);

/// Moves `lastDay` on to `today` if that is a later day, and tells whether it did.
bool MoveOnToLaterDay(std::string& lastDay, const std::string& today);

}  // namespace qs
