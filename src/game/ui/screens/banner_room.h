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

/// How far a banner resting on `banner` must rise to leave every rectangle of `keepClear` in view, with `gap` between:
/// 0 where it covers none; none when it would have to rise past the top of `screen`. It never moves down, onto what
/// lies below a heading.
std::optional<float> BannerRise(const Rect& banner, std::span<const Rect> keepClear, const Rect& screen, float gap);

}  // namespace qs
