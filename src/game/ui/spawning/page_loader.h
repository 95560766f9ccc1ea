#pragma once

#include <string>

#include "game/ui/spawning/ui_addressable_spawner.h"

namespace qs {

/// A page that is loaded when it is first opened, behind the loading overlay. Its owner hears of a finished
/// load, and of one that failed or was cancelled, after the overlay has gone in both cases.
class PageLoader : public Object {
public:
    using Build = Node& (*)(Node& layer);

    ~PageLoader() override { spawner_.Shutdown(true); }

    bool IsInitialized() const { return spawner_.IsInitialized(); }
    /// Once; later calls do nothing.
    void Init(Component& owner, std::string key, Build build, Callback<Ref<Node>> onLoaded, Callback<> onAborted);
    /// Starts loading the page unless it is there or coming.
    void Load() { spawner_.Spawn(); }
    /// Cancels a load under way.
    void Cancel();
    /// None until it has loaded.
    Ref<Node> Page() const { return spawner_.SpawnedInstance(); }

private:
    UIAddressableSpawner spawner_;
};

}  // namespace qs
