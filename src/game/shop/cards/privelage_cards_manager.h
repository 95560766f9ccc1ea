#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

// TODO(shop/cards): everything.
class PrivelageCardsManager : public MonoSingleton<PrivelageCardsManager> {
public:
    void Init() {}
};

}  // namespace qs
