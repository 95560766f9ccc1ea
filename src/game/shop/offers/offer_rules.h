#pragma once

#include <optional>
#include <string>

#include <boost/describe.hpp>

#include "game/core/config/offer_settings.h"
#include "game/core/util/daily_quota.h"

namespace qs {

enum class PackSize { Small, Medium, Large };

int GemsOf(const GemOfferSettings& settings, PackSize size);
int EnergyOf(const EnergyOfferSettings& settings, PackSize size);
/// "medium_gem_pack", "large_energy_pack_purchase".
std::string GemPackSource(PackSize size);
std::string EnergyPackSource(PackSize size);

inline constexpr int FreeGemAmount = 100;
/// The shop's daily diamonds, for a video.
inline constexpr int FreeDiamondAmount = 25;

/// The free gems left on a server day.
using FreeGemQuotaData = DailyQuota;

}  // namespace qs
