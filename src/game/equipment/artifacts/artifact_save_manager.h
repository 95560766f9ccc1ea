#pragma once

#include <string_view>

#include "game/core/mono_singleton.h"
#include "game/equipment/artifacts/artifact_rules.h"

namespace qs {

/// The player's artifacts and their one stored record. Every other part of the artifacts reads and writes them here.
class ArtifactSaveManager : public MonoSingleton<ArtifactSaveManager> {
public:
    static constexpr std::string_view playerPrefsKey = "ArtifactSystemSave.v1";

    /// Once a scene; also on first use.
    void Init();
    ArtifactCollection& Collection();
    void SaveToPrefs();

private:
    ArtifactCollection collection_;
    bool _initialized = false;
};

}  // namespace qs
