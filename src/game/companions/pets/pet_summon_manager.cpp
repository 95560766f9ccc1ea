/*
 * Takes a summon from payment to cards. Summon pays and RollPets draws; Give then counts the
 * summons, opens a slot if the new level calls for it and hands out the cards. The draw comes
 * before the counting, so a summon that raises the level still draws by the old level's chances.
 * Progress is read from Prefs once, at first need, and written back after each addition.
 */
#include "game/companions/pets/pet_summon_manager.h"

#include "engine/base/assets.h"
#include "engine/base/random.h"
#include "engine/storage/prefs.h"
#include "game/companions/pets/pet_cards_manager.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/events/companion_events.h"
#include "game/core/events/events.h"
#include "game/core/game_config.h"
#include "game/persistence/saved_keys.h"

namespace qs {
namespace {

const PetLevelRarityData& SummonTable() { return LoadAsset<PetRarityTables>(PetRaritiesPath).petSummonLevelRarityData; }

}  // namespace

const std::vector<float>& PetSummonManager::Thresholds() {
    return LoadAsset<PetOthersData>(PetOthersPath).summonLevelBarThresholds;
}

const SummonProgress& PetSummonManager::Progress() {
    Load();
    return progress;
}

void PetSummonManager::Load() {
    // Sets the flag and returns its old value in one step, so only the first call goes on. Later
    // calls must not reload, which is why methods can call Load freely before using progress.
    if (std::exchange(isLoaded, true)) return;
    petsByRarity = BuildRarityBuckets(PetCardsManager::GetPetDatas());
    progress = {.currentLevel = Prefs::GetInt(PP_LEVEL_KEY, 0),
                .summonProgress01 = Prefs::GetFloat(PP_NORM_01_KEY, 0),
                .summonProgress = Prefs::GetFloat(PP_NORM_KEY, 0)};
    // The thresholds come from an asset that can differ from the one the progress was saved under,
    // so the stored values are fitted to it before use.
    progress.Clamp(Thresholds());
}

std::optional<PetSummon> PetSummonManager::Summon(int repeat) {
    const SummonPrice price = SummonPriceFor(repeat, Balance(CurrencyType::PetEgg));
    // Only a price in gems is checked here, because SummonPriceFor has already seen the egg
    // balance. This comes before SpendCurrency, so a refusal costs nothing.
    if (price.currency == CurrencyType::Gems && Balance(CurrencyType::Gems) < price.amount) return std::nullopt;
    CurrencyManager::Instance()->SpendCurrency(price.currency, price.amount, price.source);
    PetSummon summon = Give(RollPets(repeat), repeat, 1);
    // Sent last, so that listeners find the progress stored and the cards given.
    TheEvents<CompanionEvents>().OnPetEggOpened.Invoke(repeat);
    return summon;
}

PetSummon PetSummonManager::SummonForTutorial(const PetData& pet) {
    // Unlike Summon, this checks no balance, draws nothing and sends no OnPetEggOpened.
    CurrencyManager::Instance()->SpendCurrency(CurrencyType::PetEgg, 1, "spend_petEgg_roll_button_onboarding");
    return Give({ConfigRow<PetData>::Of(&GameConfig::petDatas, &pet)}, 1, 2);
}

PetSummon PetSummonManager::Give(std::vector<ConfigRow<PetData>> pets, int summons, int cardsEach) {
    // Must come first, since OpenSummonSlot below needs the level that these summons have reached.
    AddProgress(summons);
    PetCardsManager& cards = *PetCardsManager::Instance();
    PetSummon summon{.pets = std::move(pets), .openedSlot = cards.OpenSummonSlot(progress.currentLevel)};
    std::vector<const PetData*> given;
    // Reads summon.pets because the parameter has been moved from and no longer holds the rows.
    for (const ConfigRow<PetData>& pet : summon.pets) given.push_back(pet.Get());
    cards.AddSummonedCards(given, cardsEach);
    return summon;
}

std::vector<ConfigRow<PetData>> PetSummonManager::RollPets(int repeat) {
    Load();
    std::vector<ConfigRow<PetData>> pets;
    for (int i = 0; i < repeat; ++i) {
        const Rarity rarity =
            PickWeightedRarity(SummonTable().Row(progress.currentLevel), petsByRarity, Random::Value());
        const int place = RandomPetOfRarity(petsByRarity, rarity);
        // A draw that finds no pet is left out, so the result can be shorter than repeat.
        if (place >= 0) pets.emplace_back(&GameConfig::petDatas, place);
    }
    return pets;
}

void PetSummonManager::AddProgress(int amount) {
    Load();
    progress.Add(Thresholds(), amount);
    Prefs::SetInt(PP_LEVEL_KEY, progress.currentLevel);
    Prefs::SetFloat(PP_NORM_01_KEY, progress.summonProgress01);
    Prefs::SetFloat(PP_NORM_KEY, progress.summonProgress);
    // One flush after the three writes, so that level and bar are stored together.
    Prefs::Flush();
}

namespace {

const SavedKey SavedKeys[] = {
    SavedKey::Carried({"PetRollSaveLvl", PetSummonManager::PP_LEVEL_KEY, 0}),
    SavedKey::Carried({"PetRollSaveNorm", PetSummonManager::PP_NORM_KEY, 0.0f}),
    SavedKey::Carried({"PetRollSaveNorm01", PetSummonManager::PP_NORM_01_KEY, 0.0f}),
};

}  // namespace
}  // namespace qs
