/*
 * Covers which tutorial is due and how tutorials hold back popup offers. The rules are tested as
 * plain functions on a small table, where AlignOnboardings first fits the stored list to the table
 * and NextOnboarding then picks from it. The other tests launch the game with stored keys and look
 * at the offers requested and at the saved record.
 */
#include <gmock/gmock.h>

#include "engine/storage/record.h"
#include "game/core/events/app_events.h"
#include "game/core/events/events.h"
#include "game/core/events/progression_events.h"
#include "game/core/game_config.h"
#include "game/shop/popups/popup_offer_manager.h"
#include "game/ui/onboarding/onboarding_manager.h"
#include "support/game_test.h"

namespace qs {
namespace {

using enum FeatureType;

// Each row is a feature, its era and the levels to have been played in that era.
const OnboardingTable Table = {{Pet, 2, 5}, {Talents, 3, 1}, {Mounts, 4, 0}};

// The result follows the table's rows and order: Mining and Gear are dropped, the absent Talents
// is added as not completed, and Mounts keeps its completion although it stood elsewhere in the
// list.
TEST(OnboardingRules, AStoredListOfAnyShapeKeepsItsCompletionsByFeature) {
    const auto aligned = AlignOnboardings(Table, {{{Mining, true}, {Mounts, true}, {Gear, true}, {Pet, false}}});
    EXPECT_EQ(ToJsonText(aligned), R"({"list":[{"featureType":7,"isCompleted":false},)"
                                   R"({"featureType":6,"isCompleted":false},{"featureType":8,"isCompleted":true}]})");
}

TEST(OnboardingRules, ATutorialOfAPastEraGoesFirstOnceAnyIsDue) {
    const struct {
        int era;
        int played;
        std::optional<FeatureType> next;
    } cases[] = {{1, 9, {}}, {2, 4, {}}, {2, 5, Pet}, {3, 0, {}}, {3, 1, Pet}, {4, 0, Pet}};
    // In era 3 with nothing played, Pet is not offered although its era is past. One level makes
    // Talents due, and Pet, the earlier row, then goes first.
    for (const auto& [era, played, next] : cases) {
        EXPECT_EQ(NextOnboarding(Table, AlignOnboardings(Table, {}), era, played), next) << era << ", " << played;
    }
    EXPECT_EQ(NextOnboarding(Table, AlignOnboardings(Table, {{{Pet, true}}}), 3, 1), Talents);
}

using OnboardingTest = GameTest;

TEST_F(OnboardingTest, PopupsAreQueuedAtTheStartOfASceneButNotBeforeAnEraIsAnnounced) {
    using enum PopupOfferType;
    Play("set IsChapterNew int 0\nset SkarvensPassOnboarded int 1\nset LevelNo int 1\nlaunch");
    EXPECT_TRUE(PopupOfferManager::Instance()->requested.empty());
    TheEvents<ProgressionEvents>().OnChapterUnlocksSequenceFinished.Invoke();
    EXPECT_EQ(PopupOfferManager::Instance()->requested, std::vector{SkarvensPassNewSeason});

    // The notice of the season, once shown, is not shown again.
    Play("quit\nset LevelNo int 4\nlaunch");
    // No event is needed this time: the launch alone fills the queue.
    EXPECT_EQ(PopupOfferManager::Instance()->requested, std::vector{StarterPack});
}

TEST_F(OnboardingTest, PopupsWaitForTheTutorialThatIsDue) {
    Play(R"(
        set IsChapterNew int 0
        set SkarvensPassOnboarded int 1
        set CurrentChapterIndex int 8
        set LevelNo int 90
        launch
    )");
    EXPECT_TRUE(PopupOfferManager::Instance()->requested.empty());

    // Completes every configured row, as one still due would go on holding the popups back.
    for (const auto& row : Config().onboardingRequierements) {
        OnboardingManager::Instance()->SetOnboardingCompleted(row.featureType);
    }
    TheEvents<AppEvents>().OnOnboardingCompleted.Invoke();
    EXPECT_EQ(PopupOfferManager::Instance()->requested, std::vector{PopupOfferType::SkarvensPassNewSeason});
}

TEST_F(OnboardingTest, AnUnreadableRecordIsRebuiltAndNoTutorialIsDueOutsideANormalLevel) {
    // The stored text breaks off in the middle of a key, so nothing can be kept from it and every
    // feature is written anew as not completed.
    Play(R"(
        set OnboardingCompleteData string {"list":[{"feat
        set CurrentChapterIndex int 9
        set LevelNo int 90
        set GameModeIndex int 3
        launch
        expect-key OnboardingCompleteData {"list":[{"featureType":6,"isCompleted":false},{"featureType":5,"isCompleted":false},{"featureType":8,"isCompleted":false},{"featureType":9,"isCompleted":false},{"featureType":7,"isCompleted":false}]}
    )");
    EXPECT_FALSE(OnboardingManager::Instance()->AreAnyOnboardingsAvailable());
    // Nothing is set between the two launches, so the changed answer shows that the game mode does
    // not outlast a restart.
    Play("quit\nlaunch");
    EXPECT_TRUE(OnboardingManager::Instance()->AreAnyOnboardingsAvailable());
}

}  // namespace
}  // namespace qs
