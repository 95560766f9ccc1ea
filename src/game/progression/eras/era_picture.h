#pragma once

#include "game/ui/kit/place.h"

namespace qs {

struct ChapterData;

/// An era's landmark under its sky. Meant to be about square.
Node& BuildEraPicture(Node& parent, const ChapterData& era, At at);

/// A wide picture: the landmark at the left, and a row of the era's weapons on the ground.
Node& BuildEraBanner(Node& parent, const ChapterData& era, At at);

}  // namespace qs
