/*
 * Runs the pets inside the whole game, from the stored save through the managers to the flying
 * pets and the summon page. Tests write save keys, drive the game with short text scripts and then
 * read the manager singletons or measure nodes on the screen. State is read at launch, so a
 * prepared save goes in before the launch that should use it. The layout tests share the PetsPage
 * script and compare the rectangles of the cards that are showing.
 */
#include <limits>

#include "engine/storage/record.h"
#include "engine/ui/screen.h"
#include "game/companions/pets/pet_build_manager.h"
#include "game/companions/pets/pet_card_controller.h"
#include "game/companions/pets/pet_card_roll_controller.h"
#include "game/companions/pets/pet_cards_manager.h"
#include "game/companions/pets/pet_manager.h"
#include "game/companions/pets/pets_panel_manager.h"
#include "game/core/game_config.h"
#include "game/core/game_manager.h"
#include "game/progression/eras/chapter_manager.h"
#include "game/run/combat/damagable_manager.h"
#include "game/run/combat/shooter.h"
#include "game/run/troops/troop_manager.h"
#include "game/run/weapons/weapon_stack.h"
#include "game/ui/onboarding/onboarding_manager.h"
#include "game/ui/screens/ui_manager.h"
#include "support/game_test.h"

namespace qs {
namespace {

class PetsInRun : public GameTest {
protected:
    /// Owning every pet at `level`, with those of `equipped` in the first slots.
    void LaunchOwning(int level, std::vector<int> equipped) {
        // The pet list and the unlock era come from the config, so the game has to run once before
        // the save can be put together.
        if (!game.IsRunning()) Play("launch");
        PetSaveSettings stored{.petCardSlotSaves = PetSaveSettings::DefaultSlots()};
        for (const PetData& pet : Config().petDatas) {
            const bool isEquipped = std::ranges::count(equipped, pet.petID) > 0;
            stored.petCardSaves.push_back(
                {.Id = pet.petID,
                 .level = level,
                 .petCardStatusType = isEquipped ? PetCardStatusType::Equipped : PetCardStatusType::Unlocked});
        }
        for (int slot = 0; slot < Count(equipped); ++slot) stored.petCardSlotSaves[slot].petId = equipped[slot];
        const int era = Config().FindFeatureUnlock(FeatureType::Pet)->unlockedEraIndex;
        // The keys are written while the game is stopped, and the next launch builds the managers
        // from them. The era is the one that unlocks pets.
        game.Quit();
        game.Set(ChapterManager::ChapterKey, era);
        game.Set(PetCardsManager::PET_CARDS_SAVE_KEY, ToJsonText(stored));
        Play("launch");
    }

    static PetManager& Manager() { return *PetManager::Instance(); }
    static PetCardsManager& Cards() { return *PetCardsManager::Instance(); }
    static float Total(PetBoostType type) {
        return OwnedBoostTotals(Cards().GetPetDatas(), Cards().GetPetSaveSettings())[static_cast<int>(type)];
    }
};

TEST_F(PetsInRun, OwnedPetsStrengthenTheCrowdAndEquippedOnesFlyInARow) {
    LaunchOwning(10, {0, 1});
    const float global = Total(PetBoostType::GlobalDamage);
    ASSERT_GT(global, 0);
    // Expected values come from the owned totals rather than fixed numbers, so the test still
    // holds when the config is rebalanced; the assertion above makes sure that the bonus isn't 0,
    // which would prove nothing.
    EXPECT_FLOAT_EQ(WeaponStack::Instance()->petDamageMultiplier, 1 + global / 100);
    EXPECT_FLOAT_EQ(Manager().petBonusStats.damageMultiplier, 1 + Total(PetBoostType::PetDamage) / 100);
    EXPECT_FLOAT_EQ(TroopManager::Instance()->petShooterProperties.critChance,
                    std::min(Total(PetBoostType::CritChance) / 100, 0.2f));

    // Only the first two slots are open without the Pets card.
    ASSERT_EQ(Manager().activePets.size(), 2);
    EXPECT_EQ(Manager().activePets[0]->node().LocalPosition().x, -1);
    EXPECT_EQ(Manager().activePets[1]->node().LocalPosition().x, 1);

    // The result is the freed slot's index, and the pets in flight are rebuilt at once, without a
    // relaunch.
    EXPECT_EQ(Cards().UnequipPet(*Cards().GetPetData(1)), 1);
    // A pet alone keeps to the side, clear of the leader.
    ASSERT_EQ(Manager().activePets.size(), 1);
    EXPECT_EQ(Manager().activePets[0]->node().LocalPosition().x, -1);
}

TEST_F(PetsInRun, APetShootsOnceTheLevelStarts) {
    LaunchOwning(1, {0});
    Pet& pet = *Manager().activePets.at(0);
    int shots = 0;
    // The listener is added before the run starts so that the first shots count too.
    pet.shooter->OnShoot.Add(pet, [&shots] { ++shots; });
    Play("run");
    EXPECT_GT(pet.shooter->shooterProperties.damage, 0);
    EXPECT_GT(shots, 0);
}

TEST_F(PetsInRun, WithoutThePetsCardTheThirdSlotClosesAgain) {
    Play("launch");
    const int pet = Config().petDatas[0].petID;
    PetSaveSettings stored{.petCardSlotSaves = {{0, EmptySlot}, {1, EmptySlot}, {2, pet}},
                           .petCardSaves = {{.Id = pet, .petCardStatusType = PetCardStatusType::Equipped}}};
    game.Quit();
    game.Set(PetCardsManager::PET_CARDS_SAVE_KEY, ToJsonText(stored));
    Play("launch");
    // The stored save has a pet in the card slot, but the card was not bought, so the launch
    // closes the slot and sends the pet back to the list. Pets the save lacks get their records in
    // the same launch.
    EXPECT_EQ(Cards().GetPetSaveSettings().SlotPet(CardSlot), CardLockedSlot);
    EXPECT_EQ(Cards().GetPetCardStatusType(*Cards().GetPetData(pet)), PetCardStatusType::Unlocked);
    EXPECT_EQ(Cards().GetPetSaveSettings().petCardSaves.size(), Config().petDatas.size());
}

TEST_F(PetsInRun, APlayerWhoOwnsAPetInNoSlotIsNotTaughtToHatchAFirstOne) {
    Play("launch");
    const int pet = Config().petDatas[0].petID;
    const int era = Config().FindFeatureUnlock(FeatureType::Pet)->unlockedEraIndex;
    game.Quit();
    // As a copy from the cloud can leave it: the tutorial not marked done yet, and the slots lost.
    game.Set(PetCardsManager::PET_CARDS_SAVE_KEY,
             ToJsonText(PetSaveSettings{
                 .petCardSlotSaves = PetSaveSettings::DefaultSlots(),
                 .petCardSaves = {{.Id = pet, .level = 2, .petCardStatusType = PetCardStatusType::Equipped}}}));
    game.Set(ChapterManager::ChapterKey, era);
    Play(R"(
        set OnboardingCompleteData string {"list":[{"featureType":5,"isCompleted":true},{"featureType":6,"isCompleted":true}]}
        set PrestigeOnboardingCompleted int 1
        set IsChapterNew int 0
        set LevelNo int 140
        launch
        home
        expect-no-key PetEggCount
    )");
    EXPECT_FALSE(OnboardingManager::Instance()->AreAnyOnboardingsAvailable());
}

TEST_F(PetsInRun, CardsGrantedBeforeThePanelFirstOpensAreKept) {
    Play("launch");
    const int pet = Config().petDatas[0].petID;
    Cards().AddPetCards(pet, 3);
    // The relaunch makes the count come from the stored save rather than from memory.
    Play("quit\nlaunch");
    EXPECT_EQ(Cards().GetPetCardCount(*Cards().GetPetData(pet)), 3);
    // An unknown pet is left alone, and so is a slot past the last.
    Cards().AddPetCards(-9, 3);
    EXPECT_FALSE(Cards().EquipPet(*Cards().GetPetData(pet), 7));
}

TEST_F(PetsInRun, OnlyLockedBuildSlotsSpeedThePetsUp) {
    // Only the selected slot's 6 percent may count: 1.06, where both slots would give 1.56. The
    // record lists two slots, so slot 2 is Locked.
    game.Set(PetBuildManager::SaveKey, R"({"lvl":1,"area":0,"slots":[
        {"o":true,"sel":true,"r":1,"t":1,"v":6,"s":"Pet Fire Rate","has":true},
        {"o":true,"sel":false,"r":1,"t":1,"v":50,"s":"Pet Fire Rate","has":true}]})");
    LaunchOwning(1, {0});
    EXPECT_FLOAT_EQ(Manager().petBonusStats.fireRateMultiplier, 1.06f);
    EXPECT_EQ(PetBuildManager::Instance()->GetSlotStatus(2), PetBuildStatStatusType::Locked);
}

TEST_F(PetsInRun, RaidsGetNeitherPetsNorBonuses) {
    // Level 10 first gives the run real bonuses, so the second Init has to put them back to
    // neutral: 1 for the multipliers and 0 for the crit damage bonus, and not merely skip setting
    // them.
    LaunchOwning(10, {0});
    GameManager::Instance()->gameMode = GameMode::GiantHunt;
    Manager().Init();
    EXPECT_TRUE(Manager().activePets.empty());
    EXPECT_EQ(WeaponStack::Instance()->petDamageMultiplier, 1);
    EXPECT_EQ(DamagableManager::Instance()->damageMultiplicationFactor, 1);
    EXPECT_EQ(TroopManager::Instance()->petShooterProperties.critDamageMultiplier, 0);
}

// The script ends without a line break, so commands added to it must begin with one. Its 20 eggs
// pay for two summons of ten; a third would ask for gems.
constexpr std::string_view PetsPage =
    R"(set OnboardingCompleteData string {"list":[{"featureType":5,"isCompleted":true},{"featureType":6,"isCompleted":true},{"featureType":8,"isCompleted":true},{"featureType":7,"isCompleted":true}]}
set PrestigeOnboardingCompleted int 1
set IsChapterNew int 0
set CurrentChapterIndex int 12
set LevelNo int 170
set PetEggCount int 20
launch
tap @CrewTab
wait 0.3
tap @PetsSubTab
wait 0.5)";

Rect ShownCardsRect(const Node& parent) {
    constexpr float Far = std::numeric_limits<float>::max();
    // Starting inside out lets the first card set both corners. If no card is showing, the
    // rectangle stays inverted and its size is meaningless.
    Rect all{Vec2(Far), Vec2(-Far)};
    for (const Ref<Node>& card : parent.Children()) {
        if (!card->IsActiveSelf()) continue;
        const Rect rect = Screen::RectOf(*card);
        all = {glm::min(all.min, rect.min), glm::max(all.max, rect.max)};
    }
    return all;
}

TEST_F(PetsInRun, ASummonsEggHatchesByItselfAndItsCardsLandInTheGridFromOnePool) {
    Play(std::string(PetsPage) + "\ntap @Summon10\nwait 4");
    const PetCardRollController& roll = *PetCardRollController::Instance();
    ASSERT_TRUE(roll.IsPanelOpen());
    ASSERT_EQ(roll.LastRollResults().size(), 10);
    const Node& grid = *UIManager::Instance()->overlayPanel->FindDescendant("SummonReveal")->FindDescendant("Cards");
    std::vector<Vec2> places;
    for (const Ref<Node>& card : grid.Children()) {
        // Cards that are not in use stay in the grid as inactive children, so only the active ones
        // are measured.
        if (card->IsActiveSelf()) places.push_back(card->AnchoredPosition());
    }
    ASSERT_EQ(places.size(), 10);
    // Four to a row, none on another, all within the grid.
    for (int i = 0; i < 10; ++i) {
        // i / 4 * 4 is the first card of the row: for card 6 it is 4. Cards of one row must share
        // its height.
        EXPECT_EQ(places[i].y, places[i / 4 * 4].y) << i;
        for (int j = 0; j < i; ++j) EXPECT_NE(places[i], places[j]) << i << " " << j;
        EXPECT_GE(places[i].x, 0);
        EXPECT_LE(places[i].x, grid.Size().x);
    }
    EXPECT_LT(places[4].y, places[0].y);

    // A tap closes the laid-out reveal; the next summon takes the same cards again.
    Play("tap @TapToClose\nwait 0.5\ntap @Summon10\nwait 0.3\ntap @TapToClose\ntap @TapToClose");
    EXPECT_EQ(grid.Children().size(), 10);
    EXPECT_TRUE(roll.IsPanelOpen());
    Play("tap @TapToClose\nwait 0.5");
    EXPECT_FALSE(roll.IsPanelOpen());
}

TEST_F(PetsInRun, ALoneSummonedPetIsShownLargeAndTenStillFitTheScreen) {
    Play(std::string(PetsPage) + "\ntap @Summon1\nwait 4");
    const Node& grid = *UIManager::Instance()->overlayPanel->FindDescendant("SummonReveal")->FindDescendant("Cards");
    const Rect screen = Screen::Bounds();
    EXPECT_GE(ShownCardsRect(grid).Size().x, screen.Size().x / 3);

    // The same grid is used again after the large single card, so this also checks that the size
    // goes back down for ten.
    Play("tap @TapToClose\nwait 0.5\ntap @Summon10\nwait 4.5");
    const Rect ten = ShownCardsRect(grid);
    EXPECT_GE(ten.min.x, screen.min.x);
    EXPECT_LE(ten.max.x, screen.max.x);
    EXPECT_GE(ten.Size().x, screen.Size().x * 0.85f);
}

class PetsPageOnATallScreen : public GameTest {
protected:
    // Much taller for its width than a usual phone page needs, which leaves spare height under the
    // cards.
    PetsPageOnATallScreen() : GameTest({.size = {720, 1600}}) {}
};

TEST_F(PetsPageOnATallScreen, TheCardsFillTheirShelfRatherThanLeaveABandUnderThem) {
    Play(PetsPage);
    // The grid is reached through one of its own cards, and the grid's parent is the shelf whose
    // height the cards should fill to at least nine tenths without spilling over.
    const Node& cards = *PetsPanelManager::Instance()->CardOf(0)->node().Parent();
    const float shelf = Screen::RectOf(*cards.Parent()).Size().y;
    EXPECT_GE(ShownCardsRect(cards).Size().y, shelf * 0.9f);
    EXPECT_LE(ShownCardsRect(cards).Size().y, shelf);
}

}  // namespace
}  // namespace qs
