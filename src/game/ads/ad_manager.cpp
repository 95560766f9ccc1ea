/*
 * Decides when interstitials and the banner may show, and counts down the daily allowance of
 * rewarded videos. The first manager stays across scenes and holds the settings, the allowance and
 * the ad state; a later one has it join the new scene and then goes away. Requests go out to the
 * ad service, whose notifications come back through the handlers subscribed in StartSdk and update
 * that state.
 */
#include "game/ads/ad_manager.h"

#include "engine/base/time.h"
#include "engine/storage/record.h"
#include "game/core/flow/level_manager.h"
#include "game/core/flow/scene_controller.h"
#include "game/core/game_config.h"
#include "game/core/game_manager.h"
#include "game/core/time/server_day.h"
#include "game/core/time/time_manager.h"
#include "game/persistence/saved_keys.h"
#include "services/publisher/analytics.h"

namespace qs {
namespace {

constexpr const char* AdsDisableKey = "AdsDisable";
constexpr const char* WatchedInterstitialsKey = "WatchedInterstitialAds";

struct Survivor {
    Ref<AdManager> manager;
};

AdService& Ads() { return Slot<AdService>(); }

// An ad's notifications can come between two game scenes, when no manager of a scene exists.
int StoredLevel() {
    const auto scenes = SceneController::Instance();
    return scenes ? scenes->levelNo : Prefs::GetInt(GameManager::LevelNoKey);
}

void Raise(Event<> GameEvents::* event) {
    if (const auto game = GameManager::Instance()) ((*game).*event).Invoke();
}

// Sends the stored level plus one, so a stored 4 goes out as 5; the addition saturates instead of
// overflowing.
void Report(std::string_view event) { Analytics::Event(event, SaturatingAdd(StoredLevel(), 1)); }

void ReportNotShown(std::string_view event, std::string_view reason) {
    Analytics::Event(event, SaturatingAdd(StoredLevel(), 1), {{"not_shown_reason", reason}});
}

bool IsPlaying() { return GameManager::GetGameState() == GameState::Playing; }

}  // namespace

Ref<AdManager> AdManager::Instance() { return Slot<Survivor>().manager; }

// A later scene's manager passes the scene to the survivor and removes its own node. For the first
// one, the instance has to be set before JoinScene raises its event, since listeners may look it
// up through Instance.
void AdManager::Awake() {
    if (const auto survivor = Instance()) {
        survivor->JoinScene();
        node().Destroy();
        return;
    }
    BecomeInstance();
    JoinScene();
    StartSdk();
}

void AdManager::BecomeInstance() {
    Slot<Survivor>().manager = this;
    node().KeepAcrossScenes();
    // The authored values stand in case the start-up, which applies the remote ones, fails.
    settings_ = Config().adSettings;
    GameManager::Instance()->OnGameInitialized.Add(this, [this] { settings_ = Config().adSettings; });
    RestartInterstitialTimer();
    allowance_ = CompleteRewardedAdLimits(LoadRecord<RewardedAdLimitData>(RewardedAdLimitPrefsKey),
                                          TimeManager::GetCurrentServerDateTime());
}

// Runs again for each scene, because the day event belongs to that scene's GameManager.
void AdManager::JoinScene() {
    GameManager::Instance()->OnDayChanged.Add(this, &AdManager::RefreshRewardedAdLimitsIfNeeded);
    Raise(&GameEvents::OnAdManagerInitialized);
}

void AdManager::StartSdk() {
    Ads().Initialize();
    Ads().OnRewardedResult.Add(this, &AdManager::RewardedAdResultCallback);
    Ads().OnInterstitialShown.Add(this, &AdManager::OnOrvanelAdsInterstitialShownEvent);
    Ads().OnBannerLoaded.Add(this, &AdManager::OnBannerAdLoaded);
    Ads().OnInitialized.Add(this, &AdManager::OnSdkInit);
    Ads().OnInterstitialDismissed.Add(this, &AdManager::RegisterWatchedInterstitialAd);
}

bool AdManager::AdsDisable() { return Prefs::GetInt(AdsDisableKey) == 1; }

void AdManager::DeactivateAds() {
    Prefs::SetInt(AdsDisableKey, 1);
    // Clearing the flag along with the test means that a loaded banner is destroyed once. One that
    // is still loading is destroyed when OnBannerAdLoaded sees the saved setting.
    if (std::exchange(bannerLoaded_, false)) Ads().DestroyBanner();
    Raise(&GameEvents::OnAdsDisabled);
}

void AdManager::ActivateAds() { Prefs::SetInt(AdsDisableKey, 0); }

// The first rule that fails is the one reported, so the order decides what the analytics show:
// with ads disabled and the level too low, the reason is `ads_disabled`. Reaching a limit is
// enough: with a cooldown of 30 and the timer last restarted at 100, 129 is refused and 130
// passes.
const char* AdManager::ReasonAgainstInterstitial() const {
    if (!isInitialized_) return "sdk_not_initialized";
    if (AdsDisable()) return "ads_disabled";
    if (TimeManager::GetDaysSinceInstall() < settings_.addFreeDays) return "days_since_install_criteria_not_met";
    if (TimeManager::Instance()->GetTotalPlayTime() < settings_.firstInterDelay)
        return "first_inter_delay_criteria_not_met";
    if (LevelManager::Instance()->levelNo < settings_.interFirstLevelToDisplay) return "level_no_criteria_not_met";
    if (Time::Now() - lastInterstitialTime_ < settings_.interAdCooldown)
        return "interstitial_interval_criteria_not_met";
    if (!Ads().IsInterstitialReady()) return "interstitial_not_ready";
    return nullptr;
}

void AdManager::TryShowInterstitial(InterstitialSource source) {
    if (const char* reason = ReasonAgainstInterstitial()) return ReportNotShown("interstitial_ad_not_shown", reason);
    Ads().ShowInterstitial(source);
    Report("interstitial_ad_shown");
}

void AdManager::RestartInterstitialTimer() { lastInterstitialTime_ = Time::Now(); }

// The timer restarts here and again on dismissal, so the cooldown counts from the close: shown at
// 100 and closed at 130, with a cooldown of 60, the next may show at 190.
void AdManager::OnOrvanelAdsInterstitialShownEvent() {
    RestartInterstitialTimer();
    Analytics::Event("Interstitial Ad Timer Reset", StoredLevel());
}

void AdManager::RegisterWatchedInterstitialAd() {
    Prefs::SetInt(WatchedInterstitialsKey, SaturatingAdd(Prefs::GetInt(WatchedInterstitialsKey), 1));
    RestartInterstitialTimer();
}

void AdManager::ShowRewarded(Callback<> successAction, Callback<> failAction, RewardedAdType type) {
    if (!CanWatchRewardedAd(type)) return failAction();
    if (!Ads().IsRewardedAvailable()) return;
    request_ = {std::move(successAction), std::move(failAction), type};
    Ads().ShowRewarded(EnumName(type));
}

// The request is taken out before either callback runs. A callback can therefore ask for another
// video without that new request being erased, and a repeated result finds nothing and is ignored.
void AdManager::RewardedAdResultCallback(AdResult result) {
    const auto request = std::exchange(request_, std::nullopt);
    if (!request) return;
    if (result != AdResult::Finished) return request->fail();
    request->success();
    RegisterWatchedRewardedAd(request->type);
    Raise(&GameEvents::OnRewardedAdWatched);
}

// A type beyond the end of `limits` is unlimited, although GetRemainingAdCount gives 0 for it.
// With limits {3, 0}, type 0 may be watched, type 1 may not, and type 2 is not restricted.
bool AdManager::CanWatchRewardedAd(RewardedAdType type) const {
    return !HasIndex(allowance_.limits, static_cast<int>(type)) || GetRemainingAdCount(type) > 0;
}

int AdManager::GetRemainingAdCount(RewardedAdType type) const {
    const int index = static_cast<int>(type);
    return HasIndex(allowance_.limits, index) ? allowance_.limits[index] : 0;
}

void AdManager::RegisterWatchedRewardedAd(RewardedAdType type) {
    if (settings_.resetInterTimerAfterRewardedVideo) RestartInterstitialTimer();
    // Stops both for an unlimited type, which has no entry to decrement, and for a spent one,
    // which must not go below zero.
    if (GetRemainingAdCount(type) <= 0) return;
    --allowance_.limits[static_cast<int>(type)];
    SaveRecord(RewardedAdLimitPrefsKey, allowance_);
}

// Only a later server day brings a new allowance, so a date that moves back changes nothing.
// Unused videos are replaced, not added to the new ones.
void AdManager::RefreshRewardedAdLimitsIfNeeded() {
    RewardedAdLimitData fresh = FreshRewardedAdLimits(TimeManager::GetCurrentServerDateTime());
    if (!IsLaterDay(allowance_.lastResetDate, fresh.lastResetDate)) return;
    allowance_ = std::move(fresh);
    SaveRecord(RewardedAdLimitPrefsKey, allowance_);
}

void AdManager::OnSdkInit() {
    isInitialized_ = true;
    if (AdsDisable()) return;
    Ads().LoadBanner();
    IsPlaying() ? Ads().ShowBanner() : Ads().HideBanner();
}

void AdManager::OnBannerAdLoaded() {
    if (AdsDisable()) return Ads().DestroyBanner();  // They were switched off while it loaded.
    bannerLoaded_ = true;
    // A banner that finishes loading outside play is kept hidden until HandleOnLevelStarted shows
    // it.
    if (!IsPlaying()) Ads().HideBanner();
}

void AdManager::HandleOnLevelStarted() {
    if (settings_.firstBannerDelay > TimeManager::Instance()->GetTotalPlayTime()) {
        return ReportNotShown("banner_ad_not_shown", "first_banner_delay_criteria_not_met");
    }
    if (!bannerLoaded_) return ReportNotShown("banner_ad_not_shown", "banner_not_ready");
    Report("banner_ad_shown");
    Ads().ShowBanner();
}

void AdManager::HandleOnSuccessPanelOpened() {
    // Without a loaded banner there is nothing to hide, so no event is reported either.
    if (!bannerLoaded_) return;
    Report("banner_ad_hidden");
    Ads().HideBanner();
}

namespace {

const SavedKey SavedKeys[] = {
    SavedKey::Carried({"AdsDisable", AdsDisableKey, 0}),
    SavedKey::Carried({"RewardedAdLimitData", AdManager::RewardedAdLimitPrefsKey, ""}),
    SavedKey::Carried({"WatchedInterstitialAds", WatchedInterstitialsKey, 0, CloudWritePolicy::ExistingOnly}),
};

}  // namespace

}  // namespace qs
