/*
 * Shows a placeholder banner while a level runs and the ad service reports its banner visible.
 * Level events set the running flag and the service's event announces its own change; both paths
 * end in `Refresh`, which reads the two conditions anew, so the order in which they arrive does
 * not matter.
 */
#include "game/ads/banner_background_manager.h"

#include "game/core/events/events.h"
#include "game/core/events/level_events.h"
#include "game/ui/kit/kit.h"
#include "services/ads/ad_service.h"

namespace qs {
namespace {

/// Banners are measured in points of 1/160 inch; the canvas is taken to be three inches wide.
constexpr float PointsPerInch = 160;
constexpr float CanvasUnitsPerInch = 240;
constexpr float BannerPoints = 62;

Node& BuildBanner(Node& strip) {
    Image& banner = kit::Named("Banner", kit::Box(strip, Theme::Ink.WithAlpha(0.85f)));
    Node& row = kit::Row(banner);
    kit::Icon(row, "ad", At::Size(56, 56));
    kit::Label(row, "Placeholder banner ad", Theme::BodySize, At::Size(300, 48));
    return banner.node();
}

}  // namespace

void BannerBackgroundManager::ShowBannerBackground() {
    // 240 / 160 * 62 makes the strip 93 canvas units high.
    At::BottomStrip(RoundHalfToEven(CanvasUnitsPerInch / PointsPerInch * BannerPoints)).ApplyTo(node());
}

void BannerBackgroundManager::Start() {
    Slot<AdService>().OnBannerVisibilityChanged.Add(this, &BannerBackgroundManager::Refresh);
    TheEvents<LevelEvents>().OnLevelStarted.Add(this, [this] { SetRunning(true); });
    TheEvents<LevelEvents>().OnLevelFinished.Add(this, [this] { SetRunning(false); });
}

void BannerBackgroundManager::SetRunning(bool isRunning) {
    isRunning_ = isRunning;
    Refresh();
}

void BannerBackgroundManager::Refresh() {
    const bool shown = isRunning_ && Slot<AdService>().IsBannerVisible();
    // The banner is built the first time it is due and from then on only switched on and off.
    if (shown && !banner_) {
        ShowBannerBackground();
        banner_ = BuildBanner(node());
    }
    if (banner_) banner_->SetActive(shown);
}

}  // namespace qs
