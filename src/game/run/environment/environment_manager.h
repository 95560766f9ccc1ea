#pragma once

#include "game/core/mono_singleton.h"
#include "game/run/environment/environment_data.h"

namespace qs {

/// Puts the era's scenery round the road, and colours the sky and the fog.
class EnvironmentManager final : public MonoSingleton<EnvironmentManager> {
public:
    EnvironmentData defaultEnvironmentData;
    EnvironmentData towerEnvironmentData;
    EnvironmentData currentEnvironmentData;

    void Init();
    /// One without scenery gives the default; in the tower, any gives the tower's.
    void SelectEnvironment(const EnvironmentData& environmentData);

private:
    Ref<Node> scenery_;
};

/// The manager and the road.
void BuildEnvironment(Node& root);

}  // namespace qs
