#include <map>

#include <gtest/gtest.h>

#include "engine/base/enum_names.h"
#include "engine/base/json_record.h"
#include "engine/scene/scene.h"
#include "engine/scene/template_loader.h"
#include "engine/ui/text.h"
#include "game/companions/mounts/mount_save_load.h"
#include "game/companions/pets/pet_cards_manager.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/game_config.h"
#include "game/core/game_mode.h"
#include "game/core/util/feature_gate.h"
#include "game/core/util/texts.h"
#include "game/energy/energy_manager.h"
#include "game/equipment/gear/gear_manager.h"
#include "game/events/gacha/gacha_draw_save.h"
#include "game/events/gacha/gacha_grand_prize_panel_manager.h"
#include "game/events/gacha/gacha_quest_panel_manager.h"
#include "game/events/gacha/gacha_schedule.h"
#include "game/events/growth/growth_layout.h"
#include "game/persistence/gameplay_save_scope_storage.h"
#include "game/progression/eras/chapter_manager.h"
#include "game/ui/currency/currency_count_label.h"
#include "game/ui/currency/ui_collectable.h"
#include "game/ui/widgets/inventory_item_box.h"
#include "support/game_test.h"

namespace qs {
namespace {

using GachaQuitTest = GameTest;

/// How the game ends while a draw spins.
class GachaEndTest : public GameTest, public testing::WithParamInterface<const char*> {};
INSTANTIATE_TEST_SUITE_P(Ends, GachaEndTest, testing::Values("quit", "kill"));

int Saved(const PrefValues& values, const std::string& key) {
    const auto found = values.find(key);
    return found == values.end() ? 0 : std::get<int>(found->second);
}

/// Ten tokens spent on a batch of ten, whose spin has just begun.
constexpr std::string_view kTenDrawsSpinning = R"(
    set GachaTokenCount int 10
    clock 172800
    launch
    wait 1
    tap @Gacha
    wait 1
    tap @DrawTen
    wait 0.3
)";

/// What the week's record says was won must have arrived, whatever the draws were: the batch is granted with its
/// payment, before the spins, so that neither a quit nor a kill between them loses it.
TEST_P(GachaEndTest, AnEndWhileADrawSpinsLosesNothing) {
    Play(kGachaEraSave);
    Play(kTenDrawsSpinning);
    // Read while the game runs.
    const GachaEventConfig event = AllGachaEvents().front();
    Play(GetParam());
    const PrefValues saved = game.SavedValues();
    const auto record = ParseJson<GachaPanelSaveData>(std::get<std::string>(saved.at("Velmora.Gacha.PanelDataV1")));
    ASSERT_EQ(record.events.size(), 1u);
    EXPECT_EQ(record.events[0].drawCount, 10);
    std::map<CurrencyType, int> won;
    for (const GachaPanelPrizeSave& prize : record.events[0].prizeEntries)
        won[*event.PrizeEntries[prize.index].ItemBoxType] += prize.weekCount;
    // Energy refills over the days away, so it is left out.
    won.erase(CurrencyType::Energy);
    for (const auto& [currency, amount] : won) {
        const std::string key = std::string(EnumName(currency)) + "Count";
        EXPECT_EQ(Saved(saved, key), amount) << key;
    }
    EXPECT_EQ(Saved(saved, "GachaTokenCount"), 0);
}

/// How a spinning batch ends: it lands, it is skipped, or the panel closes.
class GachaSpinEndTest : public GameTest, public testing::WithParamInterface<const char*> {};
INSTANTIATE_TEST_SUITE_P(Ends, GachaSpinEndTest, testing::Values("wait 20", "tap @SkipDraw", "tap @Close"));

/// The batch is paid in the frame of its draw, but the top bar shows the prizes only once the spin is over; then every
/// label shows its whole balance, whichever currencies the bar shows by then.
TEST_P(GachaSpinEndTest, TheTopBarShowsThePrizesWhenTheSpinEnds) {
    const auto shown = [](CurrencyType type) {
        const auto label = UICollectable::Instance()->GetLabel(type);
        return label ? label->countText->GetText() : "none";
    };
    Play(kGachaEraSave);
    Play(kTenDrawsSpinning);
    ASSERT_GT(Balance(CurrencyType::GachaCoin), 0);
    EXPECT_EQ(shown(CurrencyType::GachaCoin), "0");
    // The payment shows at once.
    EXPECT_EQ(shown(CurrencyType::GachaToken), "0");
    Play(GetParam());
    const std::vector<CurrencyType> bar = UICollectable::Instance()->GetDisplayedCurrencyLabels();
    ASSERT_FALSE(bar.empty());
    for (const CurrencyType type : bar)
        EXPECT_EQ(shown(type), Extentions::ToStringShortenedNumber(Balance(type))) << EnumName(type);
}

/// The button shows on the pre-run screen of the game and is hidden in a race, even in a race era that has the heroes.
TEST_F(GachaQuitTest, TheButtonHidesInARace) {
    const auto shown = [] {
        const Ref<Node> button = Scene::Root().FindDescendant("Gacha");
        return button && button->IsActive();
    };
    Play(kGachaEraSave);
    Play(R"(
        launch
        wait 1
    )");
    EXPECT_TRUE(shown());
    // The race's era lives in the race's own save, which a script cannot write.
    Play("quit\nset GameModeIndex int 5\nlaunch");
    GameplaySaveScopeStorage::SetInt(ChapterManager::RaceChapterKey,
                                     Config().FindFeatureUnlock(FeatureType::Heroes)->unlockedEraIndex);
    Play("quit\nset GameModeIndex int 5\nlaunch\nwait 1");
    ASSERT_TRUE(InRaceMode());
    ASSERT_TRUE(Extentions::IsFeatureUnlocked(FeatureType::Heroes));
    EXPECT_FALSE(shown());
}

/// A panel that fails to load leaves the screen free and the button answering: the next tap loads it.
TEST_F(GachaQuitTest, AFailedLoadIsTriedAgainAtTheNextTap) {
    Play(kGachaEraSave);
    Play(R"(
        clock 172800
        launch
        wait 1
    )");
    Slot<TemplateLoader>().SetDelivery("Gacha/Panel", {.fails = true});
    Play("tap @Gacha\nwait 1\nexpect-no Prize Draw");
    Slot<TemplateLoader>().SetDelivery("Gacha/Panel", {});
    Play("tap @Gacha\nwait 1\nexpect Prize Draw\ntap @Close\nwait 0.6\nexpect Tap to start");
}

/// The top bar shows the main screen's currencies again after the event was opened, and an opening that finds the
/// window gone (it ended while the main screen was shown) leaves the bar alone.
TEST_F(GachaQuitTest, TheTopBarIsPutBackAsTheMainScreenHadIt) {
    const auto bar = [] { return UICollectable::Instance()->GetDisplayedCurrencyLabels(); };
    // A minute before the window ends.
    Play(kGachaEraSave);
    Play(R"(
        clock 561540
        launch
        wait 1
    )");
    const std::vector<CurrencyType> shown = bar();
    ASSERT_FALSE(shown.empty());
    Play("tap @Gacha\nwait 1\nexpect Prize Draw");
    EXPECT_NE(bar(), shown);
    Play("tap @Close\nwait 0.6");
    EXPECT_EQ(bar(), shown);
    Play("clock 120\nwait 1\ntap @Gacha\nwait 1\nexpect-no Prize Draw\nexpect Tap to start");
    EXPECT_EQ(bar(), shown);
}

TEST_F(GachaQuitTest, AClaimedQuestTicksItsRewardsAndOnlyThen) {
    Play("launch");
    const GrowthMissionRowView view = BuildGrowthMissionRowView(Scene::Root().AddChild("Quest"));
    GachaQuestItemController& row = view.node->Add<GachaQuestItemController>(view);
    const std::vector<std::pair<CurrencyType, int>> rewards = {{CurrencyType::GachaToken, 3}, {CurrencyType::Gems, 50}};
    for (const bool claimed : {true, false}) {
        SCOPED_TRACE(claimed);
        row.Init("Open * chests", rewards, true, !claimed, claimed, {}, 5, 5, {});
        EXPECT_EQ(view.completeStampGo->IsActiveSelf(), claimed);
        for (int i = 0; i < 2; ++i) EXPECT_EQ(view.inventoryItemBoxes[i]->checkMarkGo->IsActiveSelf(), claimed);
    }
}

/// The quest row is the growth missions' row: its bar stops at the target, its text shows the progress as it stands.
TEST_F(GachaQuitTest, AQuestRowShowsItsProgressPastTheTarget) {
    Play("launch");
    const GrowthMissionRowView view = BuildGrowthMissionRowView(Scene::Root().AddChild("Quest"));
    GachaQuestItemController& row = view.node->Add<GachaQuestItemController>(view);
    const struct {
        int progress, target;
        const char* text;
        float fill;
    } cases[] = {{30, 25, "30/25", 1}, {5, 20, "5/20", 0.25f}, {0, 0, "0/1", 0}};
    for (const auto& [progress, target, text, fill] : cases) {
        SCOPED_TRACE(text);
        row.Init("Open * chests", {}, progress >= target, false, false, {}, progress, target, {});
        EXPECT_EQ(view.fillSlider->label->GetText(), text);
        EXPECT_FLOAT_EQ(view.fillSlider->NormalizedValue(), fill);
    }
}

/// Each of the week's grand prizes reaches its keeper: the cards of the mount and of the pet, one piece of gear, and
/// energy, gems and keys in the normal profile.
TEST_F(GachaQuitTest, EveryGrandPrizeReachesItsKeeper) {
    Play(kGachaEraSave);
    Play("set GachaCoinCount int 5000\nclock 172800\nlaunch\nwait 1\ntap @Gacha\nwait 1\ntap @GrandPrize\nwait 1");
    const auto pieces = [] {
        return std::ranges::count_if(GearManager::Instance()->Gear().Pieces(),
                                     [](const GearRartiyTypePair& piece) { return piece.gearID == 30; });
    };
    const auto petCards = [] { return PetCardsManager::Instance()->GetPetSaveSettings().Find(2)->petCardCount; };
    const auto mountCards = [] { return MountSaveLoad::GetMountSave(3)->mountCardCount; };
    const auto energy = [] { return EnergyManager::Instance()->GetCurrentEnergy(); };
    const auto before = std::tuple(pieces(), petCards(), mountCards(), energy(), Balance(CurrencyType::Gems),
                                   Balance(CurrencyType::EpicChestKey));

    GachaGrandPrizePanelManager& prizes = *GachaGrandPrizePanelManager::Instance();
    for (int i = 0; i < 6; ++i) prizes.TryPurchase(i);
    const auto [gear, pets, mounts, energyBefore, gems, keys] = before;
    EXPECT_EQ(pieces(), gear + 1);
    EXPECT_EQ(petCards(), pets + 5);
    EXPECT_EQ(mountCards(), mounts + 5);
    EXPECT_EQ(energy(), energyBefore + 20);
    EXPECT_EQ(Balance(CurrencyType::Gems), gems + 300);
    EXPECT_EQ(Balance(CurrencyType::EpicChestKey), keys + 2);
    EXPECT_EQ(Balance(CurrencyType::GachaCoin), 5000 - 400 - 150 - 150 - 40 - 100 - 120);
}

}  // namespace
}  // namespace qs
