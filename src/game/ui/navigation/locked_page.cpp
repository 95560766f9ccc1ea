#include "game/ui/navigation/locked_page.h"

#include "engine/scene/prefab.h"
#include "engine/scene/template_loader.h"
#include "game/ui/kit/kit.h"
#include "game/ui/screens/ui_manager.h"
#include "game/ui/spawning/loading_during_checker.h"
#include "game/ui/spawning/ui_addressable_spawner.h"

namespace qs::LockedPage {
namespace {

struct Page : Component {
    kit::PanelView view;
};

/// A page that was loaded: it lives on its own root, which the spawner releases.
struct LoadedPage : Component {
    UIAddressableSpawner spawner;

    void OnDestroy() override { spawner.Shutdown(true); }
};

void CloseOverlay() {
    if (const auto overlay = LoadingDuringChecker::Instance()) overlay->ClosePanel();
}

void ShowSpawned(const Ref<Node>& root) {
    if (const Page* page = root->Require<Page>()) page->view.Show();
}

kit::PanelView Build(Node& layer, const std::string& title, const std::string& icon) {
    const kit::PanelView page = kit::TabPage(layer, title);
    AddEmblem(*page.body, icon, 150);
    kit::Heading(page.body, "Coming soon", At::Strip(60, -70));
    kit::Label(page.body, "This is not open yet.", Theme::BodySize, At::Strip(44, -125));
    return page;
}

}  // namespace

void AddEmblem(Node& parent, const std::string& icon, float y) {
    kit::Glow(parent, Theme::White.WithAlpha(0.22f), At::Center(480, 480, 0, y));
    kit::Icon(parent, icon, At::Center(240, 240, 0, y)).greyed = true;
    kit::Icon(parent, "lock", At::Center(120, 120, 90, y - 90));
}

void Show(Component& feature, const std::string& title, const std::string& icon) {
    const auto screens = UIManager::Instance();
    if (!screens) return;
    auto& page = feature.node().GetOrAdd<Page>();
    if (!page.view.root) page.view = Instantiate(Build, *screens->panelsPanel, title, icon);
    page.view.Show();
}

void ShowLoaded(Component& feature, const std::string& title, const std::string& icon) {
    const auto screens = UIManager::Instance();
    if (!screens) return;
    auto& page = feature.node().GetOrAdd<LoadedPage>();
    if (const auto root = page.spawner.SpawnedInstance()) return ShowSpawned(root);
    if (!page.spawner.IsInitialized()) {
        const std::string key = "LockedPage/" + title;
        Slot<TemplateLoader>().Register(key, [title, icon](Node& layer) -> Node& {
            const kit::PanelView view = Build(layer, title, icon);
            view.root->Add<Page>().view = view;
            return *view.root;
        });
        page.spawner.Init({.panelObjectReference = key, .spawnParent = screens->panelsPanel},
                          {.onSpawnStarted = {page,
                                              [] {
                                                  if (const auto overlay = LoadingDuringChecker::Instance())
                                                      overlay->OpenPanel();
                                              }},
                           .onSpawnCompleted = {page,
                                                [](Ref<Node> root) {
                                                    CloseOverlay();
                                                    ShowSpawned(root);
                                                }},
                           .onSpawnAborted = {page, CloseOverlay}});
    }
    page.spawner.Spawn();
}

void Hide(Component& feature) {
    if (const Page* page = feature.node().Get<Page>()) page->view.Hide();
    LoadedPage* loaded = feature.node().Get<LoadedPage>();
    if (!loaded) return;
    if (loaded->spawner.IsSpawning()) return loaded->spawner.Despawn();
    if (const auto root = loaded->spawner.SpawnedInstance()) {
        if (const Page* page = root->Require<Page>()) page->view.Hide();
    }
}

}  // namespace qs::LockedPage
