#pragma once

#include <string>
#include <string_view>

namespace qs::social::JwtHelper {

/// The chat's HS256 token, issued at the device's time and good for 360 days.
std::string GenerateJwtToken(std::string_view userId, std::string_view gameId, std::string_view gameSecret);

}  // namespace qs::social::JwtHelper
