#include "app/asset_check.h"

#include "engine/base/assets.h"
#include "engine/base/context.h"
#include "engine/base/log.h"
#include "engine/ui/font.h"

namespace qs {

void CheckAssets() {
    Slot<Font>();
}

}  // namespace qs
