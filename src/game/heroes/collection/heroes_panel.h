#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

struct HeroData;

// TODO(heroes/collection): everything.
class HeroesPanel : public MonoSingleton<HeroesPanel> {
public:
    void InitData() {}
    void OpenPanel() {}
    void ClosePanel() {}
    const HeroData* GetCurrentHero() const { return nullptr; }
    const HeroData* GetEquippedHeroData() const { return nullptr; }
    const HeroData* GetSecondEquippedHeroData() const { return nullptr; }
};

}  // namespace qs
