/*
 * Answers questions about a hero by joining its roster entry with the saved records at the same
 * index. The plain queries tolerate a missing record, while the two record getters hand out the
 * stored object itself for changing and need the lists to be filled first. Whoever changes a
 * record must save it, since the getters do not.
 */
#include "game/heroes/collection/hero_queries.h"

#include <algorithm>

#include "game/core/asset_kinds.h"
#include "game/core/config/skill_data.h"
#include "game/core/game_config.h"
#include "game/heroes/collection/hero_data.h"
#include "game/heroes/collection/hero_save_data.h"
#include "game/heroes/track/track_rules.h"
#include "game/persistence/data_handler.h"

namespace qs {

const AssetKind AssetKinds[] = {AssetKind::List<HeroData>(TablePath(&GameConfig::heroDatas)),
                                AssetKind::Record<HeroCardDataSO>("data/datas/", "HeroCardData.json"),
                                AssetKind::Record<HeroPerksDataSO>("data/datas/", "HeroPerksData.json"),
                                AssetKind::Record<SelectedHeroDataSO>("data/datas/", "SelectedHeroData.json")};

namespace {

// Returns a copy, so changing it saves nothing. A hero without a record reads as locked, with no
// progress and level 0.
HeroCardStruct CardOrNew(const HeroData& hero) {
    const auto& cards = DataHandler::GetData<HeroCardDataSO>()->HeroCards;
    return HasIndex(cards, hero.ID) ? cards[hero.ID] : HeroCardStruct{};
}

}  // namespace

const HeroData* GetRosterHero(int index) {
    const auto& roster = Config().heroDatas.Rows();
    return HasIndex(roster, index) ? &roster[index] : nullptr;
}

void FillHeroRecords() {
    const auto& roster = Config().heroDatas.Rows();
    // Lists only grow. A save with more records than the roster keeps the extra ones, and existing
    // entries are left as they are.
    if (auto& cards = *DataHandler::GetData<HeroCardDataSO>(); cards.HeroCards.size() < roster.size()) {
        cards.HeroCards.resize(roster.size());
        DataHandler::SaveData(cards);
    }
    if (auto& perks = *DataHandler::GetData<HeroPerksDataSO>(); perks.HeroPerksDatas.size() < roster.size()) {
        // Starts at the first missing index, so with 9 records and 11 heroes only 9 and 10 are
        // added, each with its name and index.
        for (int i = Count(perks.HeroPerksDatas); i < Count(roster); ++i)
            perks.HeroPerksDatas.push_back({.HeroName = roster[i].Name, .HeroID = i});
        DataHandler::SaveData(perks);
    }
}

// The reference points into the saved vector, so it must not be kept across a call that may grow
// the list.
HeroCardStruct& GetHeroCardRecord(int index) { return DataHandler::GetData<HeroCardDataSO>()->HeroCards.at(index); }

HeroPerksData& GetHeroPerksRecord(int index) {
    return DataHandler::GetData<HeroPerksDataSO>()->HeroPerksDatas.at(index);
}

int GetHeroProgress(const HeroData& hero) { return ClampProgress(hero, CardOrNew(hero).ProgressLevel); }

// Progress is clamped to the track, so equality is enough even if the save holds more steps than
// the track now has.
bool IsTrackFinished(const HeroData& hero) { return GetHeroProgress(hero) == Count(hero.ScrollSkillDatas); }

int GetHeroLevel(const HeroData& hero) { return std::max(CardOrNew(hero).HeroLevel, 0); }

int GetShownHeroLevel(const HeroData& hero) { return SaturatingAdd(GetHeroLevel(hero), 1); }

int GetHeroPerkValue(const HeroData& hero) { return hero.PerkValue(GetHeroLevel(hero)); }

const SkillData* GetSelectedPermaSkill(const HeroData& hero) {
    const auto& records = DataHandler::GetData<HeroPerksDataSO>()->HeroPerksDatas;
    if (!HasIndex(records, hero.ID)) return nullptr;
    // The saved choice starts as FireRate, so a hero whose perma cards lack that type gets null
    // until another is chosen. The pointer goes into the hero's own list.
    const auto card = std::ranges::find(hero.permaSkills, records[hero.ID].SelectedSkillType, &SkillData::skillType);
    return card == hero.permaSkills.end() ? nullptr : &*card;
}

}  // namespace qs
