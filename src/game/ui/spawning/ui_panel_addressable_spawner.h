#pragma once

#include "game/ui/spawning/ui_addressable_spawner.h"

namespace qs {

/// A spawner as a component, with hooks to override in place of callbacks.
/// A piece of the UI kit that no screen uses yet, kept for the screens to come.
class UIPanelAddressableSpawner : public Component {
public:
    /// Without a parent, the panel goes under this node.
    PanelSource source;

    void Init();
    void Shutdown(bool despawnInstance) { spawner_.Shutdown(despawnInstance); }
    Routine Spawn() { return spawner_.Spawn(); }
    void Despawn() { spawner_.Despawn(); }
    Ref<Node> SpawnedInstance() const { return spawner_.SpawnedInstance(); }

protected:
    virtual void OnInit() {}
    virtual void OnShutdown() {}
    virtual void OnSpawnCompleted(Ref<Node> /*panel*/) {}
    virtual void OnButtonClickOpen() {}
    virtual void OnSpawnButtonClicked() { Spawn(); }

private:
    UIAddressableSpawner spawner_;
};

}  // namespace qs
