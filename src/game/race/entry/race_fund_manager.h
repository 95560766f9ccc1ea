#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

class ExclamationMark;

/// The way into the funds' page in a race: only the race's fund, only while a race is on, and back to the race's
/// screen on closing.
class RaceFundManager : public MonoSingleton<RaceFundManager> {
public:
    /// The race fund that the page opens on.
    int startingRaceFundNumber = 0;
    /// The badge of the race's fund button, where it has one.
    Ref<ExclamationMark> fundExclamationMark;

    /// What the race's fund button does.
    void OnClickFundPanelButton();
    bool IsRaceFundAvailable() const;
    /// Closes the page; with `returnToLeaderboard`, opens the race's leaderboard after it.
    void CloseRaceFundPanel(bool returnToLeaderboard);
    /// The race screen calls it as it opens and after claims.
    void HandleFundButtonExclamation();

private:
    void BindFundCloseButton();
    void UnbindFundCloseButton();
    void GoBackToRaceMainPage();
};

}  // namespace qs
