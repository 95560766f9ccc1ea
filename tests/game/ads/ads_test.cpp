/*
 * Checks when ads may show, what a watched one pays and how daily allowances are kept. Each test
 * builds a small scene of managers, asks AdManager for an ad and runs frames so that the ad
 * service can answer. The outcome is read from the analytics log, from Prefs or from the fixture's
 * own `log`. The service and Prefs outlive a scene, which lets tests replace the scene while an ad
 * runs.
 */
#include "engine/base/clock.h"
#include "engine/storage/prefs.h"
#include "game/ads/ad_manager.h"
#include "game/ads/daily_limited_button_manager.h"
#include "game/ads/rewarded_ad_button_behaviour.h"
#include "game/core/flow/level_manager.h"
#include "game/core/flow/scene_controller.h"
#include "game/core/game_config.h"
#include "game/core/game_manager.h"
#include "game/core/time/time_manager.h"
#include "game/ui/kit/kit.h"
#include "services/publisher/analytics.h"
#include "support/engine_test.h"
#include "support/game_test.h"

namespace qs {
namespace {

using enum RewardedAdType;

class AdsTest : public EngineTest {
protected:
    // A fixed noon makes the stored dates predictable and puts the next day exactly twelve hours
    // away.
    AdsTest() { Clock::Set({2026, 3, 10, 12}); }

    /// Replaces the few managers of a game scene that the ads need.
    void StartScene(const AdSettings& settings = {}) {
        if (scene) scene->Destroy();
        scene = NewNode();
        // The settings and the other managers are in place before AdManager, which is added last.
        scene->Add<GameManager>().gameConfig.adSettings = settings;
        scene->Add<TimeManager>();
        scene->Add<LevelManager>();
        scene->AddChild("AdManager").Add<AdManager>();
    }

    void Watch(RewardedAdType type, Ref<Object> owner = {}) {
        // The callbacks belong to the scene of this moment, so they die with it when StartScene
        // replaces it.
        if (!owner) owner = scene;
        Manager().ShowRewarded(
            {owner, [=, this] { log += fmt::format("paid at {};", Manager().GetRemainingAdCount(type)); }},
            {owner, [this] { log += "failed;"; }}, type);
    }

    static std::string LastReason(std::string_view event) {
        return Slot<AnalyticsLog>().Recent(event).back().parameters["not_shown_reason"].AsString();
    }

    static std::string InterstitialRefusal() {
        // Use this only where a refusal is due: an ad that did show would leave the reason of an
        // earlier refusal, or none, to be read.
        Manager().TryShowInterstitial();
        return LastReason("interstitial_ad_not_shown");
    }

    // Looked up on each call because StartScene replaces the manager.
    static AdManager& Manager() { return *AdManager::Instance(); }
    static AdService& Service() { return Slot<AdService>(); }

    Ref<Node> scene;
    std::string log;
};

TEST_F(AdsTest, AnInterstitialPassesEveryRuleInTurn) {
    // Each setting arms one rule. The steps below lift only the rule that refused last, so the
    // sequence of reasons proves the order in which the rules are asked.
    StartScene({.addFreeDays = 1, .interAdCooldown = 4, .firstInterDelay = 2, .interFirstLevelToDisplay = 3});
    Prefs::SetInt("AdsDisable", 1);
    EXPECT_EQ(InterstitialRefusal(), "sdk_not_initialized");
    RunFrames(2);
    EXPECT_EQ(InterstitialRefusal(), "ads_disabled");
    Manager().ActivateAds();
    EXPECT_EQ(InterstitialRefusal(), "days_since_install_criteria_not_met");
    Clock::Advance(TimeSpan::FromDays(1));
    EXPECT_EQ(InterstitialRefusal(), "first_inter_delay_criteria_not_met");
    RunSeconds(2);
    EXPECT_EQ(InterstitialRefusal(), "level_no_criteria_not_met");
    LevelManager::Instance()->levelNo = 3;
    EXPECT_EQ(InterstitialRefusal(), "interstitial_interval_criteria_not_met");
    // The 2 seconds waited for the first delay count towards the cooldown of 4, so 2 more are
    // enough.
    RunSeconds(2);
    Service().hasAds = false;
    EXPECT_EQ(InterstitialRefusal(), "interstitial_not_ready");

    Service().hasAds = true;
    Manager().TryShowInterstitial();
    scene->Destroy();  // As at a level change, where the ad ends between two game scenes.
    RunFrames(2);
    EXPECT_EQ(Prefs::GetInt("WatchedInterstitialAds"), 1);
    // The new scene's manager still refuses for the interval, so the time of the last ad isn't
    // lost with the old scene.
    StartScene();
    LevelManager::Instance()->levelNo = 3;
    EXPECT_EQ(InterstitialRefusal(), "interstitial_interval_criteria_not_met");
}

TEST_F(AdsTest, OnlyAFinishedVideoPaysAndIsCountedAfterwards) {
    StartScene();
    Watch(OpenEpicChest);  // The service has not started yet.
    RunFrames(2);
    // With the call above, five requests leave four entries. The first three give two failures,
    // the first finished video pays, and the second fails because the allowance of one is used up.
    for (const AdResult result : {AdResult::Skipped, AdResult::Failed, AdResult::Finished, AdResult::Finished}) {
        Service().forcedResult = result;
        Watch(OpenEpicChest);
        RunFrames(2);
    }
    // "paid at 1" means that the allowance was still whole while the reward was given; the stored
    // list below shows it at 0 afterwards.
    EXPECT_EQ(log, "failed;failed;paid at 1;failed;");
    EXPECT_EQ(Service().lastPlacement, "OpenEpicChest");
    EXPECT_EQ(Prefs::GetString("RewardedAdLimitData"),
              R"({"lastResetDate":"2026-03-10","limits":[6,2,2,0,2,2,100000,2,2,100000,2,2,2,2,999999999,2]})");
}

TEST_F(AdsTest, AVideoOutlivingItsSceneCallsNothingThere) {
    StartScene();
    RunFrames(2);
    Watch(GemClaim);
    // Destroys the scene that owns the callbacks while the video is still running, so neither of
    // them may be called.
    StartScene();
    RunFrames(2);
    EXPECT_EQ(log, "");
}

TEST_F(AdsTest, AStoredAllowanceIsMadeWhole) {
    // An allowance stored on the same day is kept, one from the day before is filled up to 6, and
    // unreadable data counts as none at all. A date written in another form doesn't bring a refill
    // either.
    const std::pair<const char*, int> cases[] = {
        {R"({"lastResetDate":"2026-03-10","limits":[1]})", 1},
        {R"({"lastResetDate":"09/03/2026","limits":[1]})", 1},
        {R"({"lastResetDate":"2026-03-09","limits":[1]})", 6},
        {"{broken", 6},
    };
    for (const auto& [stored, remaining] : cases) {
        scene = nullptr;
        Relaunch();
        // Clock and store are set after Relaunch and before StartScene, so the new manager finds
        // them when it loads.
        Clock::Set({2026, 3, 10, 12});
        Prefs::SetString("RewardedAdLimitData", stored);
        StartScene();
        // Announcing a new day must not refill an allowance whose stored day is still today's.
        GameManager::Instance()->OnDayChanged.Invoke();
        EXPECT_EQ(Manager().GetRemainingAdCount(LevelEndScreenMultplier), remaining) << stored;
        // The stored list has a single entry; the allowances missing from it get their full
        // number.
        EXPECT_EQ(Manager().GetRemainingAdCount(TimeTravelTicketRefill), 2) << stored;
    }
}

TEST_F(AdsTest, AButtonOfALaterSceneFollowsTheAllowance) {
    StartScene();
    // Started twice so that the button has to follow the second scene's manager and not the first
    // one's.
    StartScene();
    Button& button = kit::Button(scene, "Open");
    auto& behaviour = MakeRewardedAdButton(button, OpenEpicChest);
    RunFrames(2);
    EXPECT_EQ(behaviour.exclamationMark->numberText->GetText(), "1");

    Watch(OpenEpicChest);
    RunFrames(2);
    EXPECT_FALSE(button.interactable);
    EXPECT_FALSE(behaviour.exclamationMark->IsOn());

    Clock::Advance(TimeSpan::FromDays(1));
    GameManager::Instance()->OnDayChanged.Invoke();
    EXPECT_TRUE(button.interactable);

    behaviour.isInteractableLocked = true;
    button.interactable = false;
    // The allowance is full again, but the lock makes HandleButton leave the button as it was set.
    behaviour.HandleButton();
    EXPECT_FALSE(button.interactable);
}

TEST_F(AdsTest, TheBannerShowsInRunsUntilAdsAreDisabled) {
    StartScene({.firstBannerDelay = 1});
    // A few frames start the service yet take less than the delay of 1 second, so the delay is the
    // reason given.
    RunFrames(3);
    Manager().HandleOnLevelStarted();
    EXPECT_EQ(LastReason("banner_ad_not_shown"), "first_banner_delay_criteria_not_met");
    RunSeconds(1);
    Manager().HandleOnLevelStarted();
    EXPECT_TRUE(Service().IsBannerVisible());
    Manager().HandleOnSuccessPanelOpened();
    EXPECT_FALSE(Service().IsBannerVisible());

    Manager().DeactivateAds();
    Manager().HandleOnLevelStarted();
    EXPECT_EQ(LastReason("banner_ad_not_shown"), "banner_not_ready");
}

TEST_F(AdsTest, DailyLimitedUsesComeBackEachServerDay) {
    constexpr auto FastPatrol = DailyLimitedButtonManager::ButtonType::FastPatrol;
    Prefs::SetString("DailyLimitedButtons", "not json");
    auto& uses = NewNode().Add<DailyLimitedButtonManager>();
    uses.Init();
    // One use more than the daily two: all three are stored, but what remains stops at 0 instead
    // of going below.
    for (int i = 0; i < 3; ++i) uses.RegisterUse(FastPatrol);
    EXPECT_EQ(Prefs::GetString("DailyLimitedButtons"),
              R"({"entries":[{"buttonType":3,"usageData":{"lastUsedUtcDate":"20260310","usageCount":3}}]})");
    // Reads the uses back from Prefs, as a fresh start would.
    uses.Init();
    EXPECT_EQ(uses.GetRemainingUses(FastPatrol), 0);
    Clock::Advance(TimeSpan::FromHours(12));
    EXPECT_EQ(uses.GetRemainingUses(FastPatrol), 2);
}

using AdsInGameTest = GameTest;

TEST_F(AdsInGameTest, AnInterstitialCoversTheLevelChangeAndEndsByItself) {
    // A cooldown of 0 takes the interval rule out of the way, so the ad is due at the first level
    // change.
    Play("remote ad_settings {\"interAdCooldown\": 0}\nset LevelNo int 3\nlaunch");
    SceneController::Instance()->NextScene();
    // The level has already moved on to 4 in storage while the ad still covers the screen after 2
    // seconds.
    Play("until Placeholder Ad\nwait 2\nexpect-key LevelNo 4\nexpect Placeholder Ad");
    // After 3.2 seconds in all the ad has gone without a tap. The screen says Level 5 for a stored
    // 4, as the shown number is one higher.
    Play("wait 1.2\nexpect-no Placeholder Ad\nexpect Level 5\nexpect-key WatchedInterstitialAds 1");
}

}  // namespace
}  // namespace qs
