/*
 * Maps a pack size to its reward in the settings and to the source name passed along with the
 * grant. In each switch Large leaves through break to the final return, so every path returns a
 * value, and a value outside the enum would count as large.
 */
#include "game/shop/offers/offer_rules.h"

namespace qs {
namespace {

// The word becomes the front of the source names: Small gives "small_gem_pack" or
// "small_energy_pack_purchase". Changing a word changes both kinds of source.
const char* SizeName(PackSize size) {
    switch (size) {
        case PackSize::Small: return "small";
        case PackSize::Medium: return "medium";
        case PackSize::Large: break;
    }
    return "large";
}

}  // namespace

int GemsOf(const GemOfferSettings& settings, PackSize size) {
    switch (size) {
        case PackSize::Small: return settings.smallPackGemReward;
        case PackSize::Medium: return settings.mediumPackGemReward;
        case PackSize::Large: break;
    }
    return settings.largePackGemReward;
}

int EnergyOf(const EnergyOfferSettings& settings, PackSize size) {
    switch (size) {
        case PackSize::Small: return settings.smallPackEnergyReward;
        case PackSize::Medium: return settings.mediumPackEnergyReward;
        case PackSize::Large: break;
    }
    return settings.largePackEnergyReward;
}

std::string GemPackSource(PackSize size) { return std::string(SizeName(size)) + "_gem_pack"; }

std::string EnergyPackSource(PackSize size) { return std::string(SizeName(size)) + "_energy_pack_purchase"; }

}  // namespace qs
