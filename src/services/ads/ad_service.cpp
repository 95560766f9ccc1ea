/*
 * Plays the part of an ad network by running each request as a task that waits a frame before it
 * notifies listeners. A full-screen ad goes from Show to OnPresent and ends in Close, which
 * reports the result; showing_ blocks a second ad until then.
 */
#include "services/ads/ad_service.h"

#include "engine/async/wait.h"

namespace qs {

void AdService::Initialize() {
    StartTask(this, [this]() -> Task {
        co_await NextFrame();
        // Repeated calls to Initialize still announce it only once.
        if (!std::exchange(initialized_, true)) OnInitialized.Invoke();
    });
}

void AdService::ShowRewarded(std::string placement) {
    if (!CanShow()) return;
    lastPlacement = std::move(placement);
    StartTask(this, Show(AdFormat::Rewarded));
}

void AdService::ShowInterstitial(InterstitialSource) {
    if (CanShow()) StartTask(this, Show(AdFormat::Interstitial));
}

Task AdService::Show(AdFormat format) {
    // Set before the wait, so that CanShow refuses further requests during that frame.
    showing_ = format;
    co_await NextFrame();
    if (format == AdFormat::Interstitial) OnInterstitialShown.Invoke();
    if (forcedResult || !OnPresent.HasListeners()) {
        Close(forcedResult.value_or(AdResult::Finished));
    } else {
        OnPresent.Invoke(format);
    }
}

void AdService::Close(AdResult result) {
    // Cleared before the listeners run, so one of them can request the next ad at once. A second
    // Close finds nothing showing and notifies nobody.
    const auto format = std::exchange(showing_, std::nullopt);
    if (format == AdFormat::Rewarded) OnRewardedResult.Invoke(result);
    if (format == AdFormat::Interstitial) OnInterstitialDismissed.Invoke();
}

void AdService::LoadBanner() {
    StartTask(this, [this]() -> Task {
        co_await NextFrame();
        bannerLoaded_ = hasAds;
        if (bannerLoaded_) OnBannerLoaded.Invoke();
    });
}

void AdService::DestroyBanner() {
    HideBanner();
    bannerLoaded_ = false;
}

void AdService::SetBannerVisible(bool visible) {
    if (std::exchange(bannerVisible_, visible) != visible) OnBannerVisibilityChanged.Invoke(visible);
}

}  // namespace qs
