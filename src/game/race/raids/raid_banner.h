#pragma once

#include "game/ui/kit/place.h"

namespace qs {

class Image;
struct RaidData;

/// A raid's picture: its thumbnail, in a light, on a patterned tile of its colour.
struct RaidBanner {
    Ref<Image> ramp;
    Ref<Image> background;
    Ref<Image> thumbnail;

    void Show(const RaidData& raid) const;
};

RaidBanner BuildRaidBanner(Node& parent, At at, At thumbnailAt);

}  // namespace qs
