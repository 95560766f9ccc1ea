/*
 * Chooses the popups for the start of a scene from plain facts, and tells when a race's last
 * sprint should be announced.
 */
#include "game/ui/onboarding/scene_start_popups.h"

namespace qs {
namespace {

constexpr int StarterPackPlayedLevels = 3;
constexpr int StarterPackLastEra = 4;

}  // namespace

std::vector<PopupOfferType> SceneStartPopups(const SceneStartFacts& facts) {
    std::vector<PopupOfferType> popups;
    // The count must match exactly: at 4 played levels the offer is no longer made here.
    if (facts.playedLevels == StarterPackPlayedLevels && facts.era <= StarterPackLastEra && !facts.ownsStarterPack) {
        popups.push_back(PopupOfferType::StarterPack);
    }
    // A new season displaces the race invitation, so the two never appear together.
    if (facts.isSeasonNew) {
        popups.push_back(PopupOfferType::SkarvensPassNewSeason);
    } else if (facts.canJoinRace) {
        popups.push_back(PopupOfferType::RaceJoin);
    }
    return popups;
}

bool IsLastSprintDue(const RaceEventWindow& race, DateTime now, int lastShownCycle) {
    return (race.EndLocal - now).Days() <= 0 && race.CycleIndex != lastShownCycle;
}

}  // namespace qs
