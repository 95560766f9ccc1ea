/*
 * Puts the loading overlay around a UIAddressableSpawner. Init registers the page's build function
 * under its key and wires the callbacks, so the overlay opens when a load starts and closes when
 * it completes or aborts. Init has to come before Load, as the spawner ignores Spawn until then.
 */
#include "game/ui/spawning/page_loader.h"

#include "engine/scene/template_loader.h"
#include "game/ui/screens/ui_manager.h"
#include "game/ui/spawning/loading_during_checker.h"

namespace qs {
namespace {

void SetOverlay(bool shown) {
    const auto overlay = LoadingDuringChecker::Instance();
    // Without an overlay in the scene, pages still load, just uncovered.
    if (!overlay) return;
    if (shown) {
        overlay->OpenPanel();
    } else {
        overlay->ClosePanel();
    }
}

}  // namespace

void PageLoader::Init(Component& owner, std::string key, Build build, Callback<Ref<Node>> onLoaded,
                      Callback<> onAborted) {
    if (spawner_.IsInitialized()) return;
    // Has to come before the key is moved into the spawner's source below.
    Slot<TemplateLoader>().Register(key, build);
    spawner_.Init({.panelObjectReference = std::move(key), .spawnParent = UIManager::Instance()->panelsPanel},
                  {.onSpawnStarted = {owner, [] { SetOverlay(true); }},
                   .onSpawnCompleted = {owner,
                                        [onLoaded](Ref<Node> page) {
                                            // Closed before the owner is told: if onLoaded starts
                                            // another load, closing afterwards would take away
                                            // that load's overlay.
                                            SetOverlay(false);
                                            onLoaded(page);
                                        }},
                   .onSpawnAborted = {owner, [onAborted] {
                                          SetOverlay(false);
                                          onAborted();
                                      }}});
}

void PageLoader::Cancel() {
    // Despawn would also destroy a page that has finished loading, hence the check.
    if (spawner_.IsSpawning()) spawner_.Despawn();
}

}  // namespace qs
