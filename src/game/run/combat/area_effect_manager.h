#pragma once

#include <boost/describe/enum.hpp>
#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "game/core/mono_singleton.h"

namespace qs {

class ParticleSystem;

enum class AreaEffectType { ElectricField, FireField, MagicField };
BOOST_DESCRIBE_ENUM(AreaEffectType, ElectricField, FireField, MagicField)

/// How one kind of field looks.
struct AreaEffect {
    AreaEffectType areaEffectType{};
    std::string areaEffectParticleSystem;
};

/// A field around the crowd that hurts whatever is near once a second, until the crash into the wall.
class AreaEffectManager : public MonoSingleton<AreaEffectManager> {
public:
    std::vector<AreaEffect> areaEffects;

    /// A field that is running gives way to the new one. The magic field is only seen.
    void ActivateAreaEffect(AreaEffectType effectType);
    void StopAreaEffect();
    void DealExplosiveDamage();
    void DealElectricDamage();

protected:
    void Start() override;

private:
    void RepeatEverySecond(void (AreaEffectManager::*tick)());

    float baseDamage_ = 0;
    Ref<ParticleSystem> effectInstance_;
    Tween ticks_;
};

}  // namespace qs
