#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace qs {

class Driver;

/// What is wrong with the texts that a player sees now, one line each: a text cut by its box, by a mask or by the
/// screen; two texts of unrelated nodes that overlap; a text that an opaque box of its own screen, drawn after it,
/// hides in part; a text that wraps onto a picture of its own card; the same toast shown twice at once; anything drawn
/// over a text of the save's notice; a tag set aslant that shares its place with a text or a box. A row of a list
/// that is partly scrolled out of it, and a text under a popup, are not faults; nor, while something moves in, is a
/// text that the screen's edge cuts or a box covers.
std::vector<std::string> TextFaults(bool atRest);

/// Follows a quest's banner, which comes by itself over whatever shows, from look to look. It tells of a banner that
/// rests on the label of a tab or a button, which the player then cannot read or reach, and of one that vanishes from
/// one frame to the next rather than sliding away.
class BannerWatch {
public:
    /// The faults that it sees now, one line each. `frame` counts the game's frames: it sees a banner vanish only
    /// between looks one frame apart, and a banner at rest where it lies where it lay at the look before.
    std::vector<std::string> Look(const Node* banner, std::int64_t frame);

private:
    Ref<Node> banner_;
    std::int64_t frame_ = 0;
    /// Where it lay at the last look, at its own size, and how much of it was in view then.
    Rect rect_;
    float inView_ = 0;
};

struct ScreenCheckOptions {
    /// Only the screens whose path of taps holds this, as "@CrewTab" or "run"; all when empty.
    std::string only;
    /// Prints the path of taps to each screen that it opens.
    bool list = false;
    /// Takes a screenshot of each fault as it first shows, numbered in the order of the lines.
    bool screenshots = false;
};

/// From the pre-run screen, taps every control that it has not tapped yet on each screen that opens, down to a few
/// screens deep, and comes back; then plays a level. It looks at the texts at rest and on frames of every opening, and
/// fails, naming screen, size, frame and texts, when it found a fault.
void CheckScreens(Driver& driver, const ScreenCheckOptions& options, std::ostream& out);

}  // namespace qs
