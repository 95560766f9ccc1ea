#pragma once

#include <boost/describe/enum.hpp>

#include "game/core/mono_singleton.h"

namespace qs {

enum class AreaEffectType { ElectricField, FireField, MagicField };
BOOST_DESCRIBE_ENUM(AreaEffectType, ElectricField, FireField, MagicField)

/// A field around the crowd that hurts whatever is near once a second, until the crash into the wall.
class AreaEffectManager : public MonoSingleton<AreaEffectManager> {
public:
    void ActivateAreaEffect(AreaEffectType effectType);
    void StopAreaEffect();
};

}  // namespace qs
