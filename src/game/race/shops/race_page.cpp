/*
 * Takes one page through loading, showing and closing. Init must come first, because Open loads
 * through the spec that it stores. Open shows a page that is already loaded at once; otherwise
 * OnLoaded shows it when the load ends, provided isOpen_ still holds. Close undoes this and also
 * serves as the loader's failure callback.
 */
#include "game/race/shops/race_page.h"

#include "game/core/game_mode.h"
#include "game/progression/eras/chapter_manager.h"
#include "game/ui/navigation/race_navigation_bar.h"

namespace qs {
namespace {

void SetRaceDisplay(bool requested) {
    if (const auto chapters = ChapterManager::Instance()) chapters->SetRaceMode(requested);
}

}  // namespace

void RacePage::Init(Component& owner, Spec spec) {
    if (loader_.IsInitialized()) return;
    spec_ = std::move(spec);
    loader_.Init(owner, spec_.key, spec_.build, {owner, [this](Ref<Node> page) { OnLoaded(page); }},
                 {owner, [this] { Close(); }});
}

void RacePage::Open() {
    if (std::exchange(isOpen_, true)) return;
    SetRaceDisplay(true);
    if (view_) return Show();
    loader_.Load();
}

void RacePage::OnLoaded(Ref<Node> page) {
    view_ = spec_.onLoaded(*page);
    view_->close->onClickBound.RemoveAll(page);
    view_->close->onClickBound.Add(page, [this] { OnCloseClicked(); });
    if (isOpen_) Show();
}

void RacePage::Show() {
    view_->Show();
    modal_.Enter(spec_.currencies, spec_.axis);
    if (spec_.onShown) spec_.onShown();
}

void RacePage::Close() {
    if (!std::exchange(isOpen_, false)) return;
    SetRaceDisplay(false);
    loader_.Cancel();
    // Without a view Show has not run, so a close during loading has nothing to hide and no modal
    // scope to leave.
    if (!view_) return;
    view_->Hide();
    if (spec_.onHidden) spec_.onHidden();
    modal_.Leave();
}

void RacePage::OnCloseClicked() {
    Close();
    // The race's tab bar opens a page only when another tab is chosen, so its own tab would do nothing now.
    if (const auto bar = RaceNavigationBar::Instance(); bar && InRaceMode()) bar->OpenPage(RaceNavigationBar::MainPage);
}

}  // namespace qs
