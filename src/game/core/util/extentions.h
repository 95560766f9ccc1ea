#pragma once

// The helpers that all features share, in the namespace `Extentions`. Each header also stands alone.
#include "game/core/util/arithmetic.h"
#include "game/core/util/feature_gate.h"
#include "game/core/util/node_tools.h"
#include "game/core/util/texts.h"
#include "game/core/util/ui_tools.h"
