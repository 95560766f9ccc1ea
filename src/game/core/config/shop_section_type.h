#pragma once

namespace qs {

/// The places in the shop that other screens send the player to.
enum class ShopSectionType {
    GemsSection,
    EnergySection,
    ChestsSection,
    PrestigeCard,
    DiamondCard,
    RaidCard,
    EnergyCard,
    SkarvensCard
};

}  // namespace qs
