/*
 * Runs the whole game with a prepared save and drives the heroes page by scripted taps, by direct
 * calls to the panel and by the game's events. Launch writes the save before the game starts and
 * adds its listeners afterwards, so the text in heard holds just what the test itself sets off, in
 * order. Most tests then compare the saved slots, the balances or the visible texts. The last
 * suite steps the pass's celebration frame by frame on two screen sizes.
 */
#include "game/heroes/collection/heroes_panel.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/ui/inspection.h"
#include "engine/ui/screen.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/game_manager.h"
#include "game/heroes/cards/hero_card_controller.h"
#include "game/heroes/collection/hero_data.h"
#include "game/heroes/collection/hero_queries.h"
#include "game/heroes/collection/hero_save_data.h"
#include "game/heroes/page/hero_page.h"
#include "game/persistence/data_handler.h"
#include "game/progression/battle_power/battle_power_manager.h"
#include "services/publisher/analytics.h"
#include "support/game_test.h"

namespace qs {
namespace {

class HeroesPanelTest : public GameTest {
protected:
    /// In an era after the first hero's, who is owned at that progress.
    void Launch(int first, int second, int progress = 0, int level = 0) {
        Play("set CurrentChapterIndex int 6\nset IsChapterNew int 0\nset LevelNo int 80\nset PrestigeLevel int 3");
        game.Set("Data_SelectedHeroData", SlotsText(first, second));
        // Only the first hero gets a record here, so a test that needs another owned hero writes
        // its own save. The doubled braces are literal ones for the formatter.
        game.Set("Data_HeroCardData",
                 fmt::format(R"({{"HeroCards":[{{"isUnlocked":true,"ProgressLevel":{},"HeroLevel":{}}}]}})", progress,
                             level));
        game.Launch();
        // An entry starts with the slot and then gives the hero's ID, so 2:1 is hero 1 put into
        // the second slot.
        Game().OnHeroEquipped.Add(Panel(), [this](const HeroData& hero) { heard += fmt::format("1:{} ", hero.ID); });
        Game().OnSecondHeroEquipped.Add(Panel(),
                                        [this](const HeroData& hero) { heard += fmt::format("2:{} ", hero.ID); });
    }
    void OpenPage() { Play("tap @CrewTab\nwait 0.4"); }
    // Compares the stored text and not the panel's state, so a change that was never saved fails.
    void ExpectSlots(int first, int second) { Play("expect-key Data_SelectedHeroData " + SlotsText(first, second)); }

    static std::string SlotsText(int first, int second) {
        return fmt::format(R"({{"SelectedHeroID":{},"SecondSelectedHeroID":{}}})", first, second);
    }
    static GameManager& Game() { return *GameManager::Instance(); }
    static HeroesPanel& Panel() { return *HeroesPanel::Instance(); }
    static void Give(CurrencyType type, int count) { CurrencyManager::Instance()->AddCurrency(type, count, "test"); }

    std::string heard;
};

TEST_F(HeroesPanelTest, ALevelMarkerNeedsItsTokensAndIsAnnouncedAfterTheLevelRose) {
    // Step 15 is a level marker, so taking it leads from level 3 to 4 and from progress 15 to 16.
    Launch(0, -1, 15, 3);
    const HeroData& hero = *GetRosterHero(0);
    const int scrolls = SaturateToInt(hero.NeedCardCounts[15]);
    const int tokens = SaturateToInt(hero.HeroTokenNeedCounts[15]);
    // The level is read inside the listener, so the text shows whether it had already risen when
    // the event was sent.
    Game().OnHeroLeveledUp.Add(Panel(), [&] { heard += fmt::format("level {} ", GetHeroLevel(hero)); });
    Game().OnHeroSkillUpgraded.Add(Panel(), [&](int progress) { heard += fmt::format("step {}", progress); });

    Give(CurrencyType::Scroll, scrolls);
    Give(CurrencyType::HeroToken, tokens - 1);
    // One token short: the upgrade is refused although the scrolls suffice. The balances of 0 at
    // the end also show that this attempt took nothing.
    EXPECT_FALSE(Panel().TryUpgrade(hero));
    Give(CurrencyType::HeroToken, 1);
    OpenPage();
    // The page counts levels from 1, so the stored level 4 reads as Level 5.
    Play("tap @UpgradeHero\nwait 1\nexpect Level 5");
    EXPECT_EQ(heard, "level 4 step 16");
    EXPECT_EQ(Balance(CurrencyType::Scroll), 0);
    EXPECT_EQ(Balance(CurrencyType::HeroToken), 0);
    // The era is logged as one more than the chapter index of 6, and upgrade_level is the progress
    // on the track and not the hero's level.
    EXPECT_EQ(ToJsonText(Slot<AnalyticsLog>().Recent("hero_upgrade_made").at(0).parameters),
              R"({"era_index":7,"hero_index":0,"upgrade_level":16})");
}

TEST_F(HeroesPanelTest, AProgressBeyondTheTrackIsAFinishedTrack) {
    Launch(0, -1, 999, 99);
    const HeroData& hero = *GetRosterHero(0);
    Give(CurrencyType::Scroll, 900);
    OpenPage();
    // Its card has no next price to count the scrolls towards, and says so as the upgrade button does.
    const kit::ProgressBar& bar = *Panel().Page()->Card(0).View().slider;
    EXPECT_EQ(bar.label->GetText(), "MAX");
    EXPECT_EQ(bar.NormalizedValue(), 1);
    Play("expect-no 900 /");
    EXPECT_FALSE(Panel().TryUpgrade(hero));
    EXPECT_EQ(Panel().CheckAvailableUpgradeHeroes().front(), 1);
    // The saved level of 99 is above the top, and the perk counts as at the top level.
    EXPECT_EQ(GetHeroPerkValue(hero), hero.PerkValue(hero.heroPerkMaxLevel));
}

TEST_F(HeroesPanelTest, SlotsOutsideTheRosterAreEmptyAndANegativeProgressIsTheStart) {
    Launch(40, -7, -5);
    EXPECT_EQ(Panel().Slots(), EquipSlots{});
    Give(CurrencyType::Scroll, 100);
    OpenPage();
    // No hero is equipped, so the page asks for one, and the card has to be tapped before there is
    // something to upgrade.
    Play("expect Choose a Hero\ntap @HeroCard0\ntap @UpgradeHero");
    // One upgrade from -5 gives 1, as it counts from 0.
    EXPECT_EQ(GetHeroCardRecord(0).ProgressLevel, 1);
}

TEST_F(HeroesPanelTest, ASaveFromALongerRosterAddsNoBattlePowerForItsLostHeroes) {
    Launch(40, -1);
    // Hero 40 gets a record of its own, so the roster is the only place where it is lacking. The
    // power stays at 1, as without heroes.
    DataHandler::GetData<HeroCardDataSO>()->HeroCards.resize(41);
    EXPECT_EQ(BattlePowerManager::Instance()->GetHeroBattlePower(), 1);
}

TEST_F(HeroesPanelTest, ThePassBringsItsHeroIntoTheSecondSlotWhichCanThenBeSwapped) {
    Launch(0, -1);
    Game().OnBattlePassPurchased.Invoke();
    Play("until Hero Unlocked!\nwait 3");
    EXPECT_TRUE(GetHeroCardRecord(HeroesPanel::PassHeroIndex).isUnlocked);
    ExpectSlots(0, 1);

    OpenPage();
    Play("tap @FirstSlot");
    ExpectSlots(1, 0);
    // The swap announces both slots, the first one before the second.
    EXPECT_EQ(heard, "2:1 1:1 2:0 ");
}

TEST_F(HeroesPanelTest, ThePassCelebratesOnlyTheSlotForAHeroAlreadyOwned) {
    Play("set CurrentChapterIndex int 6\nset IsChapterNew int 0\nset LevelNo int 80");
    game.Set("Data_SelectedHeroData", SlotsText(0, -1));
    // Written without Launch, because the pass's own hero has to be owned here, with progress that
    // the pass must not reset.
    game.Set("Data_HeroCardData",
             R"({"HeroCards":[{"isUnlocked":true},{"isUnlocked":true,"ProgressLevel":20,"HeroLevel":5}]})");
    game.Launch();
    Game().OnBattlePassPurchased.Invoke();
    Play("until Second Slot Unlocked!\nexpect Sultan Azar\nexpect-no Hero Unlocked!\nwait 3");
    EXPECT_EQ(GetHeroLevel(*GetRosterHero(HeroesPanel::PassHeroIndex)), 5);
    ExpectSlots(0, 1);
}

TEST_F(HeroesPanelTest, ThePassLeavesTheSlotsAloneWhileTheFirstIsEmpty) {
    Launch(-1, -1);
    Game().OnBattlePassPurchased.Invoke();
    EXPECT_TRUE(GetHeroCardRecord(HeroesPanel::PassHeroIndex).isUnlocked);
    // The hero is unlocked all the same, but the second slot is not filled before the first, and
    // no equip event is sent.
    ExpectSlots(-1, -1);
    EXPECT_EQ(heard, "");
}

TEST_F(HeroesPanelTest, AnExpiredPassEmptiesTheSecondSlotWhenThePageIsBuilt) {
    Launch(0, 1);
    // The save has a hero in the second slot but no pass. Until the page is opened the hero is
    // still equipped.
    EXPECT_EQ(Panel().GetSecondEquippedHeroData(), GetRosterHero(1));
    OpenPage();
    // A tap on the emptied slot does not fill it again.
    Play("tap @SecondSlot");
    ExpectSlots(0, -1);
}

TEST_F(HeroesPanelTest, OnlyTheLastGainOfHeroCardsIsCountedUpAndOnlyOnce) {
    Launch(0, -1);
    const int needed = GetRosterHero(1)->unlockCardCount;
    Give(CurrencyType::HeroUnlockCard, 15);
    Give(CurrencyType::HeroUnlockCard, 10);
    OpenPage();
    // The two gains make 25, but the count starts at 15, with the first gain already in it, and
    // only the last 10 are shown as added.
    Play(fmt::format("wait 0.4\nexpect 15 / {}\nwait 1.3\nexpect +10", needed));
    // Leaving the page and coming back must not play the same gain again.
    Play("wait 3\ntap @BattleTab\nwait 0.5\ntap @CrewTab\nwait 1\nexpect-no +10");
}

TEST_F(HeroesPanelTest, TheCardBeingUnlockedSaysSoClearOfItsName) {
    Launch(0, -1);
    OpenPage();
    const HeroCardView& card = Panel().Page()->Card(1).View();
    ASSERT_EQ(Panel().Page()->Card(1).GetCardStateStype(), CardStateTypes::CurrentlyUnlock);
    const auto texts = VisibleTexts();
    const auto rectOf = [&](const Text& text) {
        const auto shown = std::ranges::find(texts, Ref<Node>(text.node()), &VisibleText::node);
        EXPECT_NE(shown, texts.end()) << text.GetText();
        // A text that is not on the screen fails the check above and gives an empty rectangle, so
        // that the end of the list is never read.
        return shown == texts.end() ? Rect{} : shown->rect;
    };
    // Apart by a few points, as a descender that meets the line below reads as one word run into the next.
    const Rect label = Inset(rectOf(*card.currentlyUnlockingTMP), -2);
    // Both rectangles are grown by 2 on each side, so the texts have to be about 4 apart.
    EXPECT_TRUE(IsEmpty(Intersect(label, Inset(rectOf(*card.heroNameTMP), -2))));
}

TEST_F(HeroesPanelTest, GemsSpentSinceThePriceWasShownBuyNothing) {
    Launch(0, -1);
    const int price = PriceToUnlock(*GetRosterHero(1), 0).gems;
    Give(CurrencyType::Gems, price);
    OpenPage();
    Play("tap @HeroCard1");
    // The gem goes while the price is still on show, so the purchase has to look at the balance
    // again when the button is tapped.
    CurrencyManager::Instance()->SpendCurrency(CurrencyType::Gems, 1, "test");
    Play("tap @BuyHero");
    EXPECT_FALSE(GetHeroCardRecord(1).isUnlocked);
    // The refused purchase takes nothing: just the one gem spent above is missing.
    EXPECT_EQ(Balance(CurrencyType::Gems), price - 1);
    EXPECT_FALSE(Panel().IsPanelOpen());
}

TEST_F(HeroesPanelTest, TheTapThatClosesTheSkillBubbleNeverReachesTheScreenBehindThePage) {
    // With money in hand, a tap that reached a purchase behind the page would change the balance.
    game.Set("MoneyCount", 1000000);
    Launch(0, -1);
    OpenPage();
    // Each round opens the bubble anew and closes it with a tap at another height, as a tap that
    // leaks may meet something different there.
    for (const float y : {0.3f, 0.79f, 0.805f}) Play(fmt::format("tap @HeroDefault\ntap 0.26 {}\nwait 0.2", y));
    EXPECT_EQ(Balance(CurrencyType::Money), 1000000);
    EXPECT_EQ(GameManager::GetGameState(), GameState::StandBy);
}

/// The pass's celebration on the shortest and on the tallest screen.
class HeroCelebrationOnScreen : public GameTest, public testing::WithParamInterface<glm::ivec2> {
protected:
    HeroCelebrationOnScreen() : GameTest({.size = GetParam()}) {}
};

// Its heading pops in, swelling past its size before it settles: on every frame its lines stay on the screen.
TEST_P(HeroCelebrationOnScreen, TheHeadingStaysOnTheScreenAsItPopsIn) {
    Play("set CurrentChapterIndex int 6\nset IsChapterNew int 0\nset LevelNo int 80");
    game.Set("Data_SelectedHeroData", R"({"SelectedHeroID":0,"SecondSelectedHeroID":-1})");
    game.Set("Data_HeroCardData",
             R"({"HeroCards":[{"isUnlocked":true},{"isUnlocked":true,"ProgressLevel":20,"HeroLevel":5}]})");
    game.Launch();
    GameManager::Instance()->OnBattlePassPurchased.Invoke();
    int seen = 0;
    for (int frame = 0; frame < 120; ++frame) {
        // One frame at a time, because the heading is at its widest for a short moment that a
        // longer step could jump over.
        game.Step(1);
        for (const VisibleText& text : VisibleTexts()) {
            if (text.text != "Second Slot Unlocked!") continue;
            ++seen;
            // The world matrix includes the scale of the pop, so these are the bounds as drawn in
            // this frame and not those at rest.
            const Rect lines = TransformRect(text.node->WorldMatrix(), text.node->Get<Text>()->Bounds());
            EXPECT_GE(lines.min.x, 0) << "frame " << frame;
            EXPECT_LE(lines.max.x, Screen::Width) << "frame " << frame;
        }
    }
    // Without this count the test would pass even if the heading never appeared, as the checks
    // above run only when it is found.
    EXPECT_GT(seen, 60);
}

INSTANTIATE_TEST_SUITE_P(Sizes, HeroCelebrationOnScreen, testing::Values(glm::ivec2{720, 1280}, glm::ivec2{720, 1600}),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

}  // namespace
}  // namespace qs
