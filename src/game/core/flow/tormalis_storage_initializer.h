#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

/// Brings the save up to date from the cloud copy, once a launch, before the game scene loads.
class TormalisStorageInitializer : public MonoSingleton<TormalisStorageInitializer> {
public:
    static constexpr float TIMEOUT_TORMALIS_CORE = 10;
    static constexpr float TIMEOUT_STORAGE_REQUEST = 5;

    /// Always ends, and never throws: the launch goes on with whatever save there is.
    Task InitializeAsync();
    void Initialize() { StartRoutine(InitializeAsync()); }
    /// Whether the restore has ended; tests wait on it, nothing in the game asks.
    bool IsLoaded() const { return isLoaded; }

private:
    void Restore();

    bool isLoaded = false;
};

}  // namespace qs
