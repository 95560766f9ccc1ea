/*
 * Keeps the level in a context slot, High at first; setting 0 gives 1 and setting 9 gives 3.
 */
#include "engine/render/quality.h"

#include <algorithm>

#include "engine/base/context.h"

namespace qs {
namespace {

struct QualityState {
    int level = Quality::High;
};

}  // namespace

int Quality::Level() { return Slot<QualityState>().level; }

void Quality::SetLevel(int level) { Slot<QualityState>().level = std::clamp(level, Low, High); }

}  // namespace qs
