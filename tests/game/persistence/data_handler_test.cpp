/*
 * Checks how saved records travel between Prefs and the live objects of DataHandler, and how saved
 * lists are fitted to the defaults. The fixture registers the records but leaves InitializeData to
 * the tests, since one of them stores its texts first. References from GetData outlive a second
 * InitializeData, which changes the objects in place.
 */
#include "game/persistence/data_handler.h"

#include "engine/storage/record.h"
#include "game/core/currency/currency_type.h"
#include "game/core/data_assets.h"
#include "game/heroes/collection/hero_save_data.h"
#include "game/persistence/merge_with_default.h"
#include "services/publisher/cloud_storage.h"
#include "support/engine_test.h"

namespace qs {
namespace {

/// With the records that the core's and the heroes' scene builders register.
class DataHandlerTest : public EngineTest {
protected:
    DataHandlerTest() {
        DataHandler::RegisterData<CurrencyDataSO>();
        DataHandler::RegisterData<SceneDataSO>();
        DataHandler::RegisterData<HeroCardDataSO>();
        DataHandler::RegisterData<HeroPerksDataSO>();
        DataHandler::RegisterData<SelectedHeroDataSO>();
    }
};

TEST_F(DataHandlerTest, ASceneStartDropsUnsavedChangesOnlyWhereSomethingIsStored) {
    DataHandler::InitializeData();
    auto& selected = *DataHandler::GetData<SelectedHeroDataSO>();
    auto& currencies = *DataHandler::GetData<CurrencyDataSO>();
    selected.SelectedHeroID = 2;
    DataHandler::SaveData(selected);
    EXPECT_EQ(Prefs::GetString("Data_SelectedHeroData"), R"({"SelectedHeroID":2,"SecondSelectedHeroID":-1})");

    selected.SelectedHeroID = 3;
    currencies.SetCurrencyCount(CurrencyType::Scroll, 8);
    // Only the hero record was saved, so it falls back from 3 to the stored 2; the currencies have
    // no stored text and keep their unsaved 8.
    DataHandler::InitializeData();
    EXPECT_EQ(selected.SelectedHeroID, 2);
    EXPECT_EQ(currencies.GetCurrencyCountByType(CurrencyType::Scroll), 8);

    DataHandler::OverwriteAllDataWithDefaults();
    DataHandler::SaveAllData();
    EXPECT_EQ(Prefs::GetString("Data_SelectedHeroData"), R"({"SelectedHeroID":-1,"SecondSelectedHeroID":-1})");
    EXPECT_FALSE(Prefs::HasKey("Data_Default_SelectedHeroData"));
    EXPECT_EQ(Slot<CloudStorage>().saveRequests, 1);
}

TEST_F(DataHandlerTest, UnreadableTextChangesNothingAndStopsNothing) {
    Prefs::SetString("Data_SelectedHeroData", R"({"SelectedHeroID":4,"SecondSelectedHeroID":"x"})");
    Prefs::SetString("Data_HeroCardData", R"({"HeroCards":[{"isUnlocked":true},{}]})");
    DataHandler::InitializeData();
    // The 4 is readable, but the bad second member turns the whole text down, so the default
    // stays.
    EXPECT_EQ(DataHandler::GetData<SelectedHeroDataSO>()->SelectedHeroID, -1);
    EXPECT_EQ(DataHandler::GetData<HeroCardDataSO>()->HeroCards.size(), 2u);
    EXPECT_TRUE(HasWarning("Data_SelectedHeroData"));

    EXPECT_THROW(DataHandler::GetData<SceneDataSO>("Nothing"), std::out_of_range);
    EXPECT_EQ(DataHandler::GetData<SceneDataSO>("HeroCardData"), nullptr);
}

struct Roster {
    std::vector<HeroPerksData> keyed;
    std::vector<int> shorter;
    std::vector<int> longer;
    std::optional<int> missing;
    int plain = 0;
};
BOOST_DESCRIBE_STRUCT(Roster, (), (keyed, shorter, longer, missing, plain))

TEST(MergeWithDefault, ShapesListsLikeTheDefaultsAndKeepsWhatWasSaved) {
    Roster roster{{{"saved", 2}, {"retired", 9}}, {1}, {1, 2, 3}, {}, 1};
    // Keyed entries are matched by their number: 2 keeps its saved entry, 0 comes from the
    // defaults and 9 goes. Plain lists take the default's length, so {1} gains the 8 and {1, 2, 3}
    // loses its 3. The missing value becomes 7, and the plain 1 stays.
    MergeWithDefault(roster, Roster{{{"new", 0}, {"default", 2}}, {7, 8}, {7, 8}, 7, 7});
    EXPECT_EQ(ToJsonText(roster), ToJsonText(Roster{{{"new", 0}, {"saved", 2}}, {1, 8}, {1, 2}, 7, 1}));
}

}  // namespace
}  // namespace qs
