#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

class Hero;
struct HeroData;

/// Spawns a figure for each filled slot and has it follow the crowd. Raids have none.
class HeroManager : public MonoSingleton<HeroManager> {
public:
    /// None for an empty slot.
    Ref<Hero> currentHero;
    Ref<Hero> currentSecondHero;

    void Init();
    // These replace a slot's figure; null leaves it without one.
    void EnableHero(const HeroData* heroData);
    void EnableSecondHero(const HeroData* heroData);

    static int GetEquippedHeroID();
    static int GetSecondEquippedHeroID();

private:
    void Update() override;
    /// A slot that is empty keeps the figure that it has.
    void EnableEquippedHeroes();
    void Replace(Ref<Hero>& figure, const HeroData* heroData, bool isSecondHero);

    Ref<Node> playerTransform;
    Vec3 offset;
};

}  // namespace qs
