/*
 * Hands out the hook table from its slot, for features to fill.
 */
#include "game/shop/shop_hooks.h"

#include "engine/base/context.h"

namespace qs {

ShopHooks& ShopAnswers() { return Slot<ShopHooks>(); }

}  // namespace qs
