#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/node.h"

namespace qs {

/// Marks what a banner that slides in by itself must leave in view: a heading, or the whole of a reveal or a
/// celebration, whose banners then wait until it has gone.
class KeepsBannersClear final : public Component {
public:
    KeepsBannersClear();
};

/// The screen rectangles of the marked nodes that a player can see now.
std::vector<Rect> RectsToKeepClear();

/// The screen rectangles of what a banner may not rest on, but `banner`'s own: the labels of the tabs and buttons, and
/// the headings, of the screen in front, which a player reads now or is about to, as one fades in.
std::vector<Rect> LabelsToLeaveInView(const Node& banner);

/// How far a banner resting on `banner` must move up (or, below 0, down) to leave in view, with `gap` between, every
/// rectangle of `keepClear` and of `labels`: 0 where it covers none, else the least move to a spot within `screen` that
/// covers none; none where there is no such spot. Off what is kept clear it only rises: it never moves down, onto what
/// lies below a heading.
std::optional<float> BannerShift(const Rect& banner, std::span<const Rect> keepClear, std::span<const Rect> labels,
                                 const Rect& screen, float gap);

}  // namespace qs
