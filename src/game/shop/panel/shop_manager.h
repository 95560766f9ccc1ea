#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(shop/panel): everything.
class ShopManager : public MonoSingleton<ShopManager> {
public:
    void Init() {}
};

}  // namespace qs
