#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/scene/template_loader.h"
#include "engine/tween/tween.h"

namespace qs {

class Button;

/// What a spawner loads, and where.
struct PanelSource {
    static constexpr float DefaultSecondsPerTurn = 0.75f;

    /// The key of a template of the `TemplateLoader`.
    std::string panelObjectReference;
    Ref<Node> spawnParent;
    /// Optional: opens the panel, and is out of action while it loads.
    Ref<Button> spawnButton;
    /// Optional: turns while it loads.
    Ref<Node> spinnerImage;
    float spinnerSecondsPerTurn = DefaultSecondsPerTurn;
};

/// What a spawner tells its owner. Each load that has started ends in exactly one of completed and aborted.
struct SpawnerCallbacks {
    Callback<> onSpawnStarted;
    Callback<Ref<Node>> onSpawnCompleted;
    /// The load failed or was cancelled: undo what opening the panel had set.
    Callback<> onSpawnAborted;
    /// The button was tapped while the panel exists.
    Callback<> onButtonClickOpen;
    /// Takes the place of what a tap does otherwise, which is to load the panel unless it exists.
    Callback<> onSpawnButtonClicked;
    Callback<> onInit;
    Callback<> onShutdown;
};

/// Loads a large panel when it is first opened, and releases it again. A member of the panel's manager.
class UIAddressableSpawner : public Object {
public:
    static constexpr float MinSpinnerSecondsPerTurn = 0.05f;

    /// Does nothing when it is initialised already.
    void Init(PanelSource source, SpawnerCallbacks callbacks);
    void Shutdown(bool despawnInstance);

    /// Does nothing while the panel exists or is loading. The routine can be awaited.
    Routine Spawn(Callback<Ref<Node>> onCompleted = {});
    /// Destroys the panel, or cancels its load.
    void Despawn();

    Ref<Node> SpawnedInstance() const { return instance_; }
    bool IsSpawned() const { return static_cast<bool>(instance_); }
    bool IsSpawning() const { return isSpawning_; }
    bool IsInitialized() const { return isInitialized_; }

private:
    Task Load(Callback<Ref<Node>> onCompleted);
    void HandleSpawnButtonClicked();
    void SetSpawning(bool isSpawning);
    void Release();

    PanelSource source_;
    SpawnerCallbacks callbacks_;
    LoadedTemplate template_;
    Ref<Node> instance_;
    Routine load_;
    Tween spinnerTween_;
    bool isInitialized_ = false;
    bool isSpawning_ = false;
};

}  // namespace qs
