#include "game/ui/navigation/locked_page.h"

#include "engine/scene/prefab.h"
#include "game/ui/kit/kit.h"
#include "game/ui/screens/ui_manager.h"

namespace qs::LockedPage {
namespace {

struct Page : Component {
    kit::PanelView view;
};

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

void Hide(Component& feature) {
    if (const Page* page = feature.node().Get<Page>()) page->view.Hide();
}

}  // namespace qs::LockedPage
