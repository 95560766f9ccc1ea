#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/sprite.h"
#include "game/core/time/race_event_window.h"

namespace qs {

class Button;
class ExclamationMark;
class Image;
class Text;

/// The way into the race from the main screen: locked until its era, then the time to the race's start or end, and
/// "JOIN" or the player's place. A tap joins through the join popup, or enters the race.
class RaceButton : public Component {
public:
    static constexpr int FirstShownEraIndex = 10;

    Ref<Text> timerTypeText;
    Ref<Text> remainingTimeText;
    Ref<Text> placementText;
    Ref<ExclamationMark> exclamationMark;
    /// Greyed while the race is locked.
    std::vector<Ref<Image>> toDisableImages;
    Ref<Image> timerIconImage;
    Ref<Image> trophyImage;
    /// By place, from the first.
    std::vector<Sprite> trophySprites;

    void UpdateRaceDisplay();
    void UpdateRemainingTimeText();
    void HandleOnButtonClick();

private:
    void Start() override;

    /// The current or next window of the leaderboard's race; false without one.
    bool TryGetWindow(RaceEventWindow& window, bool& isActiveNow) const;
    bool HasPlayerJoinedRace() const;
    void HandleTournamentBackendUpdated();
};

/// The button, under the era's banner.
void BuildRaceButton(Node& layer);

/// The race that the leaderboard follows: its current cycle, or else its next.
bool TryGetLeaderboardRaceWindow(RaceEventWindow& window, bool& isActiveNow);

}  // namespace qs
