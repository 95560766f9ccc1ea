#pragma once

#include <optional>
#include <string>

#include "engine/async/task.h"
#include "engine/base/event.h"

namespace qs {

enum class AdResult { Failed, Skipped, Finished };
enum class AdFormat { Rewarded, Interstitial };
enum class InterstitialSource { LevelComplete };

/// The ad network, as `Slot<AdService>()`. It has no real ads: it asks the game, through `OnPresent`, for a
/// placeholder. Every notification comes in a later frame than its request.
class AdService : public Object {
public:
    void Initialize();
    Event<> OnInitialized;

    bool IsRewardedAvailable() const { return CanShow(); }
    /// `placement` names what the video pays for.
    void ShowRewarded(std::string placement);
    Event<AdResult> OnRewardedResult;

    bool IsInterstitialReady() const { return CanShow(); }
    void ShowInterstitial(InterstitialSource source);
    Event<> OnInterstitialShown;
    Event<> OnInterstitialDismissed;

    /// Loads a banner without showing it.
    void LoadBanner();
    void ShowBanner() { SetBannerVisible(bannerLoaded_); }
    void HideBanner() { SetBannerVisible(false); }
    void DestroyBanner();
    Event<> OnBannerLoaded;

    /// Asks for a full-screen placeholder, which answers with `Close`. With no listener, every ad finishes by itself.
    Event<AdFormat> OnPresent;
    void Close(AdResult result);
    bool IsBannerVisible() const { return bannerVisible_; }
    Event<bool> OnBannerVisibilityChanged;

    // For tests to steer and to inspect.
    bool hasAds = true;
    /// When set, ads end this way without being presented.
    std::optional<AdResult> forcedResult;
    std::string lastPlacement;

private:
    bool CanShow() const { return initialized_ && hasAds && !showing_; }
    Task Show(AdFormat format);
    void SetBannerVisible(bool visible);

    std::optional<AdFormat> showing_;
    bool initialized_ = false;
    bool bannerLoaded_ = false;
    bool bannerVisible_ = false;
};

}  // namespace qs
