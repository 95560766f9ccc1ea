/*
 * Manages one panel from loading to destruction. Spawn starts the Load task, which fetches the
 * template, instantiates it and reports completed or aborted; Despawn stops that task and reports
 * the abort itself, since the task no longer can. The template is held as long as the instance and
 * released with it. Init must come before the rest, and after Shutdown it can be called again.
 */
#include "game/ui/spawning/ui_addressable_spawner.h"

#include "engine/base/log.h"
#include "engine/ui/button.h"

namespace qs {

void UIAddressableSpawner::Init(PanelSource source, SpawnerCallbacks callbacks) {
    if (std::exchange(isInitialized_, true)) return;
    source_ = std::move(source);
    // Raises a zero, negative or very short turn to 0.05 seconds, so the spinner's tween has a
    // positive duration.
    source_.spinnerSecondsPerTurn = std::max(source_.spinnerSecondsPerTurn, MinSpinnerSecondsPerTurn);
    callbacks_ = std::move(callbacks);
    // Puts the button and the spinner into their idle state: tappable, and hidden.
    SetSpawning(false);
    if (source_.spawnButton) source_.spawnButton->onClick.Add(this, &UIAddressableSpawner::HandleSpawnButtonClicked);
    callbacks_.onInit();
}

void UIAddressableSpawner::Shutdown(bool despawnInstance) {
    if (!isInitialized_) return;
    if (source_.spawnButton) source_.spawnButton->onClick.RemoveAll(this);
    // Must run while isInitialized_ is still true, or Despawn would return at once. A load under
    // way therefore reports its abort before onShutdown.
    if (despawnInstance) Despawn();
    callbacks_.onShutdown();
    isInitialized_ = false;
}

Routine UIAddressableSpawner::Spawn(Callback<Ref<Node>> onCompleted) {
    // A refused call returns an empty routine and drops onCompleted without calling it.
    if (!isInitialized_ || IsSpawned() || isSpawning_ || source_.panelObjectReference.empty()) return {};
    SetSpawning(true);
    load_ = StartTask(this, Load(std::move(onCompleted)));
    callbacks_.onSpawnStarted();
    return load_;
}

// Cancelling stops this routine, so a load that ends late can never touch the state of a newer one.
Task UIAddressableSpawner::Load(Callback<Ref<Node>> onCompleted) {
    try {
        template_ = co_await Slot<TemplateLoader>().Load(source_.panelObjectReference);
        instance_ = Instantiate(*template_, *source_.spawnParent);
    } catch (const std::exception& error) {
        Log::Warning("cannot open a panel: {}", error.what());
    }
    // The panel exists during this frame but still counts as spawning, so a Despawn now destroys
    // it and reports an abort, not a completion.
    if (instance_) co_await NextFrame();

    SetSpawning(false);
    // An exception above ends up here with no instance. The spawning state is already cleared and
    // the template released when the owner hears of it.
    if (!instance_) {
        Release();
        callbacks_.onSpawnAborted();
        co_return;
    }
    const Ref<Node> panel = instance_;
    callbacks_.onSpawnCompleted(panel);
    onCompleted(panel);
}

void UIAddressableSpawner::Despawn() {
    if (!isInitialized_) return;
    // Read before SetSpawning clears it. It tells a cancelled load, which is reported as aborted,
    // from a finished panel being closed, which is not.
    const bool wasSpawning = isSpawning_;
    load_.Stop();
    SetSpawning(false);
    Release();
    if (wasSpawning) callbacks_.onSpawnAborted();
}

void UIAddressableSpawner::Release() {
    if (instance_) instance_->Destroy();
    template_.reset();
}

void UIAddressableSpawner::HandleSpawnButtonClicked() {
    // This does not end the handling of the tap: onSpawnButtonClicked follows if it is set, and
    // otherwise Spawn, which does nothing while the panel exists.
    if (IsSpawned()) callbacks_.onButtonClickOpen();
    if (callbacks_.onSpawnButtonClicked) {
        callbacks_.onSpawnButtonClicked();
    } else {
        Spawn();
    }
}

void UIAddressableSpawner::SetSpawning(bool isSpawning) {
    isSpawning_ = isSpawning;
    if (source_.spawnButton) source_.spawnButton->interactable = !isSpawning;

    // Any earlier spin ends first, so repeated calls never leave two tweens turning one spinner.
    spinnerTween_.Kill();
    const Ref<Node> spinner = source_.spinnerImage;
    if (!spinner) return;
    spinner->SetActive(isSpawning);
    spinner->SetLocalEuler({});
    if (!isSpawning) return;
    spinnerTween_ = Tween::LocalRotate(spinner, {0, 0, 360}, source_.spinnerSecondsPerTurn)
                        .Beyond360()
                        .SetEase(Ease::Linear)
                        .SetLoops(Forever);
}

}  // namespace qs
