#pragma once

#include "engine/ui/scroll_view.h"
#include "game/ui/kit/place.h"

namespace qs {

class ScrollSkillController;

/// From one step of the track to the next, upwards.
inline constexpr float TrackSpacing = 200;

/// The window through which the track is scrolled.
ScrollView& BuildTrackWindow(Node& parent, At at);
/// Where the track starts; only its tube is used.
ScrollSkillController& BuildTrackStart(Node& content);
/// A large item shows a special or a perma step.
ScrollSkillController& BuildTrackItem(Node& content, bool isLarge);
/// Step -1 is the start.
void PlaceOnTrack(Node& item, int step);

}  // namespace qs
