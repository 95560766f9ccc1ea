#pragma once

#include <optional>
#include <string>

#include <boost/describe.hpp>

#include "game/core/config/offer_settings.h"

namespace qs {

enum class PackSize { Small, Medium, Large };

int GemsOf(const GemOfferSettings& settings, PackSize size);
int EnergyOf(const EnergyOfferSettings& settings, PackSize size);
/// "medium_gem_pack", "large_energy_pack_purchase".
std::string GemPackSource(PackSize size);
std::string EnergyPackSource(PackSize size);

inline constexpr int FreeGemQuotaPerDay = 1;
inline constexpr int FreeGemAmount = 100;

/// The free gems left on a server day.
struct FreeGemQuotaData {
    /// "yyyy-MM-dd".
    std::string lastResetDate;
    int quota = FreeGemQuotaPerDay;

    /// Gives the day its claim back once, and tells whether it did.
    bool ResetIfNewDay(const std::string& today);
};
BOOST_DESCRIBE_STRUCT(FreeGemQuotaData, (), (lastResetDate, quota))

/// What the daily gems offer: the free claim, a claim for a video, or the time to the next day.
enum class FreeGemOffer { Free, Video, Countdown };
FreeGemOffer FreeGemOfferFor(int quota, int videosLeft);

}  // namespace qs
