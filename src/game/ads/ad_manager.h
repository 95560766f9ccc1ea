#pragma once

#include <optional>

#include "engine/scene/node.h"
#include "game/ads/rewarded_ad_limits.h"
#include "game/core/config/config_records.h"
#include "services/ads/ad_service.h"

namespace qs {

/// The game's one gate to the ads: when interstitials and the banner may show, and how many rewarded videos a day.
///
/// Every game scene makes one, ahead of its `GameManager`. The first of a launch lives on; each later one only ties it
/// to the new scene.
class AdManager : public Component {
public:
    static constexpr const char* RewardedAdLimitPrefsKey = "RewardedAdLimitData";

    static Ref<AdManager> Instance();
    bool IsInitialized() const { return isInitialized_; }

    /// The no-ads state, which leaves rewarded videos alone.
    static bool AdsDisable();
    void DeactivateAds();
    /// Turns the ads back on, for testers; nothing in the game calls it.
    void ActivateAds();

    /// Shows one if every rule allows it, and reports the outcome.
    void TryShowInterstitial(InterstitialSource source = InterstitialSource::LevelComplete);

    /// `successAction` runs before the video is counted. `failAction` runs when it is skipped, fails or is over the
    /// allowance. With no video to be had, neither runs.
    void ShowRewarded(Callback<> successAction, Callback<> failAction, RewardedAdType type);
    bool CanWatchRewardedAd(RewardedAdType type) const;
    int GetRemainingAdCount(RewardedAdType type) const;
    void RegisterWatchedRewardedAd(RewardedAdType type);
    void RefreshRewardedAdLimitsIfNeeded();

    // The banner's rules; each scene's `GameManager` subscribes them.
    void HandleOnLevelStarted();
    void HandleOnSuccessPanelOpened();

private:
    /// The video on the screen.
    struct RewardedRequest {
        Callback<> success;
        Callback<> fail;
        RewardedAdType type;
    };

    void Awake() override;
    void BecomeInstance();
    void JoinScene();
    void StartSdk();

    /// Null when an interstitial may show.
    const char* ReasonAgainstInterstitial() const;
    void RestartInterstitialTimer();
    void RegisterWatchedInterstitialAd();
    void OnSdkInit();
    void OnBannerAdLoaded();
    void OnOrvanelAdsInterstitialShownEvent();
    void RewardedAdResultCallback(AdResult result);

    /// Those of the first scene.
    AdSettings settings_;
    RewardedAdLimitData allowance_;
    std::optional<RewardedRequest> request_;
    double lastInterstitialTime_ = 0;
    bool bannerLoaded_ = false;
    bool isInitialized_ = false;
};

}  // namespace qs
