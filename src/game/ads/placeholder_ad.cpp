/*
 * Presents ads as a three-second countdown screen. `Install` puts one component under the
 * persistent root and subscribes it to the ad service, whose present event starts `Play`. That
 * routine builds the view and advances the bar until time runs out or the skip button is tapped;
 * either way `Close` clears the screen and hands the service the result.
 */
#include "game/ads/placeholder_ad.h"

#include "engine/async/wait.h"
#include "engine/base/time.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "game/ui/kit/kit.h"

namespace qs {
namespace {

/// Above every canvas of the game.
constexpr int SortOrder = 30000;

struct PlaceholderAdView {
    Ref<Node> root;
    Ref<kit::ProgressBar> progress;
    Ref<Button> skip;
};

PlaceholderAdView BuildView(Node& parent, AdFormat format) {
    const bool rewarded = format == AdFormat::Rewarded;
    Node& root = Canvas::AddScreen(parent, "AdScreen", SortOrder).node();
    Image& backdrop = kit::Box(root, Theme::Navy);
    backdrop.box.bottomColor = Theme::Ink;
    // Lets the backdrop catch touches, which would otherwise reach the game beneath.
    backdrop.raycastTarget = true;

    kit::Rays(root, Theme::Indigo.WithAlpha(0.55f), At::Center(680, 680, 0, 170));
    Image& icon = kit::Icon(root, "ad", At::Center(240, 240, 0, 170));
    Tween::PunchScale(icon, 0.15f, 0.5f, 4);
    kit::Label(root, "Placeholder Ad", 64, At::Center(640, 90, 0, -80));
    kit::Label(root, rewarded ? "Watch to the end for your reward" : "The game goes on in a moment", Theme::BodySize,
               At::Center(640, 50, 0, -150))
        .color = Theme::Yellow;
    auto& progress = kit::Bar(root, Theme::Gold, At::Center(480, 48, 0, -240));
    progress.track->color = Theme::Indigo;
    return {.root = root,
            .progress = progress,
            .skip = kit::Named("SkipAd", kit::Button(root, "Skip", Theme::Red, At::TopRight(170, 80, 24, 24)))};
}

}  // namespace

void PlaceholderAd::Install() {
    AdService& ads = Slot<AdService>();
    if (ads.OnPresent.HasListeners()) return;
    auto& self = Scene::PersistentRoot().AddChild("PlaceholderAd").Add<PlaceholderAd>();
    ads.OnPresent.Add(self, [&self](AdFormat format) { self.StartRoutine(self.Play(format)); });
}

Task PlaceholderAd::Play(AdFormat format) {
    const PlaceholderAdView view = BuildView(node(), format);
    screen_ = view.root;
    view.skip->onClickBound.Add(this, [this] { Close(AdResult::Skipped); });
    // Unscaled time keeps the countdown moving while the game's time scale is 0.
    for (float elapsed = 0; elapsed < DurationSeconds; elapsed += Time::UnscaledDelta()) {
        view.progress->SetValue(elapsed / DurationSeconds);
        // Rounded up, so 2.4 seconds in it reads 1s, and 0s never appears.
        view.progress->label->SetText(fmt::format("{}s", CeilToInt(DurationSeconds - elapsed)));
        co_await NextFrame();
    }
    Close(AdResult::Finished);
}

void PlaceholderAd::Close(AdResult result) {
    // Ends the countdown after a skip, which would otherwise run on and report `Finished` as well.
    StopAllRoutines();
    // Goes before the service is told, since a listener that presents the next ad at once would
    // put a new view in `screen_`.
    screen_->Destroy();
    Slot<AdService>().Close(result);
}

}  // namespace qs
