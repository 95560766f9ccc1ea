#pragma once

#include <boost/describe.hpp>
#include <string>

namespace qs {

/// One thing placed on the road by a level file.
struct RoadObject {
    /// A name from the table in road_object_kinds.cpp.
    std::string kind;
    float z = 0;
    float x = 0;

    /// An upgrade gate's number, a crate's hits, a belt's speed, a spinner's degrees a second or a hint's length.
    int value = 0;
    /// A factor on the health that its kind has.
    float toughness = 1;

    // Upgrade gates. Two at the same z are a pair.

    /// What each hit adds; 0 adds the hit's damage.
    int perHit = 0;
    /// What the hits must add up to before it opens.
    int lock = 0;
    /// Shows neither its type nor its number until it is hit.
    bool hidden = false;

    // Hints.

    std::string text;
    /// Adds a finger that shows how to steer.
    bool showsDrag = false;

    // Movement. Any kind can sway; only gates, totems and crates notice being shot.

    /// Goes this far sideways and back, again and again.
    float sway = 0;
    /// Goes this far sideways when it is first shot.
    float dodge = 0;
    /// Goes this far down the road when it is first shot.
    float retreat = 0;
    /// How long one leg of its movement takes.
    float seconds = 1;
};
BOOST_DESCRIBE_STRUCT(RoadObject, (),
                      (kind, z, x, value, toughness, perHit, lock, hidden, text, showsDrag, sway, dodge, retreat,
                       seconds))

}  // namespace qs
