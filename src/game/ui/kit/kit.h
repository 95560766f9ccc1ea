#pragma once

// Everything that a layout is made of. A header that only keeps pieces includes just the part that it needs.
#include "game/ui/kit/containers.h"
#include "game/ui/kit/controls.h"
#include "game/ui/kit/labels.h"
#include "game/ui/kit/panels.h"
#include "game/ui/kit/place.h"
#include "game/ui/kit/surfaces.h"
#include "game/ui/kit/theme.h"
