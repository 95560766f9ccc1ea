/*
 * Decides from a file's path which type it is loaded as. One constant table holds the kinds, and
 * `KindOf` is the single search through it. `LoadByKind` runs the loader of the entry found, and
 * `ReadAheadByKind` uses the same entry to prepare the read, so both agree on the type. A path
 * that fits no entry is not an error here: the first returns false and the second falls back to a
 * plain read.
 */
#include "game/wiring/asset_kinds.h"

#include "engine/audio/audio_clip.h"
#include "engine/base/assets.h"
#include "engine/base/context.h"
#include "engine/render/animation_data.h"
#include "engine/render/effect_data.h"
#include "engine/render/model_data.h"
#include "engine/ui/icons.h"
#include "game/companions/mounts/mount_chest_rules.h"
#include "game/companions/mounts/mount_rules.h"
#include "game/companions/mounts/mount_shop_panel.h"
#include "game/companions/pets/pet_build_rules.h"
#include "game/companions/pets/pet_shop_manager.h"
#include "game/core/config/config_values.h"
#include "game/core/config/raid_data.h"
#include "game/core/config/skill_data.h"
#include "game/core/currency/inventory_item.h"
#include "game/core/data_assets.h"
#include "game/core/flow/level_lists.h"
#include "game/core/time/race_event_window.h"
#include "game/equipment/artifacts/artifact_rules.h"
#include "game/equipment/artifacts/artifact_shop_panel.h"
#include "game/equipment/chests/chest_rules.h"
#include "game/equipment/gear/gear_rules.h"
#include "game/events/gacha/gacha_gift_packs.h"
#include "game/events/gacha/gacha_grand_prize.h"
#include "game/events/gacha/gacha_quests.h"
#include "game/events/gacha/gacha_schedule.h"
#include "game/events/growth/growth_event_config.h"
#include "game/events/growth/growth_pack_rules.h"
#include "game/events/growth/growth_shop.h"
#include "game/events/timed/timed_event_config.h"
#include "game/heroes/collection/hero_data.h"
#include "game/heroes/collection/hero_save_data.h"
#include "game/heroes/skills/skill_area_steps.h"
#include "game/mine/mine_content.h"
#include "game/progression/blessings/blessing_rules.h"
#include "game/progression/talents/talent_data.h"
#include "game/progression/upgrades/upgrade_data.h"
#include "game/race/energy/race_energy_rules.h"
#include "game/race/shops/race_event_shop_rules.h"
#include "game/race/shops/race_shop_rules.h"
#include "game/run/camera/camera_data.h"
#include "game/run/environment/environment_data.h"
#include "game/run/environment/look_file.h"
#include "game/run/levels/chapter_data.h"
#include "game/run/levels/level_template.h"
#include "game/run/levels/road_tuning.h"
#include "game/run/raids/raid_tuning.h"
#include "game/run/troops/gear_looks.h"
#include "game/shop/funds/fund_rules.h"
#include "game/shop/pass/pass_rules.h"
#include "game/shop/popups/starter_pack.h"
#include "game/shop/tracks/progression_indicator.h"
#include "game/social/game/leaderboard_rules.h"
#include "game/ui/audio/clip_table.h"
#include "game/ui/guidance/dialogue.h"
#include "game/ui/onboarding/onboarding_rules.h"
#include "game/ui/settings/info_page_data.h"
#include "services/local_backend/rival_table.h"

namespace qs {
namespace {

/// The files whose path begins and ends so.
struct AssetKind {
    // Both ends are tested on the whole path and may overlap. An entry for a single file gives its
    // full path here, and the default ending is then already part of it: "data/pets.json" both
    // starts with itself and ends in ".json". An entry for a folder gives only the folder.
    std::string_view begin;
    // A plain function pointer, so loaders cannot capture anything. This lets the whole table be a
    // constant.
    void (*load)(std::string_view path);
    std::string_view end = ".json";
    /// The table that `load` reads, for reading it ahead on another thread; none for what is not a table.
    AssetToRead (*readAhead)(std::string path) = nullptr;
};

/// A file that is loaded as a `T`.
template <class T>
constexpr AssetKind Record(std::string_view begin, std::string_view end = ".json") {
    // The type is fixed in both functions at once, so what is read ahead is the type that the
    // loader asks for later. Entries written out by hand leave the reader null.
    return {begin, [](std::string_view path) { LoadAsset<T>(path); }, end, &ReadAs<T>};
}

// For files that hold rows of one type: the asset's type is the vector, and code that asks for it
// must name the same vector type.
template <class Row>
constexpr AssetKind List(std::string_view begin) {
    return Record<std::vector<Row>>(begin);
}

// The first matching entry wins, so entries must not shadow each other. The two for "sounds/" are
// kept apart by their endings, ".wav" against ".json". In "data/datas/" the ending picks the type,
// and it also fits longer names: "data/datas/MainSceneData.json" would load as `SceneDataSO`. One
// type may serve several files, as `TimedShopItem` does for three shops. Every path under "icons/"
// that ends in ".json" asks for the same `Icons` slot, whichever file is named.
constexpr AssetKind Kinds[] = {
    Record<AnimationData>("animations/"),
    Record<EffectData>("effects/"),
    Record<EnvironmentData>("environments/"),
    {"icons/", [](std::string_view) { Slot<Icons>(); }},
    Record<LevelTemplate>("levels/"),
    Record<LookFile>("looks/"),
    Record<ModelData>("models/"),
    {"sounds/", [](std::string_view path) { LoadAudioClip(path); }, ".wav"},
    Record<ClipTable>("sounds/clips.json"),

    Record<CurrencyDataSO>("data/datas/", "CurrencyData.json"),
    Record<HeroCardDataSO>("data/datas/", "HeroCardData.json"),
    Record<HeroPerksDataSO>("data/datas/", "HeroPerksData.json"),
    Record<SceneDataSO>("data/datas/", "SceneData.json"),
    Record<SelectedHeroDataSO>("data/datas/", "SelectedHeroData.json"),
    Record<InfoPage>("data/pages/"),

    List<TimedShopItem>("data/artifact_shop.json"),
    Record<ArtifactCatalogue>("data/artifacts.json"),
    List<SkillData>("data/backup_skills.json"),
    List<BlessingData>("data/blessings.json"),
    List<CameraData>("data/cameras.json"),
    Record<DialogueTable>("data/dialogues.json"),
    List<UpgradeData>("data/era_upgrades.json"),
    List<ChapterData>("data/eras.json"),
    List<std::string>("data/evolve_sprites.json"),
    Record<ConfigValues>("data/game_config.json"),
    List<GachaEventConfig>("data/gacha_events.json"),
    List<GachaGrandPrizeConfig>("data/gacha_grand_prizes.json"),
    List<GachaPackConfig>("data/gacha_packs.json"),
    List<GachaQuestConfig>("data/gacha_quests.json"),
    List<ChestConfig>("data/gear_chests.json"),
    Record<GearLooks>("data/gear_looks.json"),
    List<SetBonus>("data/gear_set_bonuses.json"),
    List<FundData>("data/funds.json"),
    List<GearData>("data/gears.json"),
    List<GrowthEventConfig>("data/growth_events.json"),
    List<GrowthPackConfig>("data/growth_packs.json"),
    List<GrowthShopItemStruct>("data/growth_shop.json"),
    List<HeroData>("data/heroes.json"),
    List<InventoryItem>("data/inventory_items.json"),
    Record<LeaderboardConfig>("data/leaderboard.json"),
    Record<LevelLists>("data/level_lists.json"),
    Record<MineContent>("data/mine.json"),
    Record<MountChestDataSO>("data/mount_chests.json"),
    List<TimedShopItem>("data/mount_shop.json"),
    Record<MountStatsDataSO>("data/mount_stats.json"),
    List<MountDataSO>("data/mounts.json"),
    List<OnboardingRequierements>("data/onboarding.json"),
    Record<PetBuildData>("data/pet_build.json"),
    Record<PetOthersData>("data/pet_others.json"),
    Record<PetRarityTables>("data/pet_rarities.json"),
    List<TimedShopItem>("data/pet_shop.json"),
    List<PetData>("data/pets.json"),
    List<UpgradeData>("data/prestige_upgrades.json"),
    List<ProgressionIndicator>("data/progression_indicators.json"),
    List<ChapterData>("data/race_eras.json"),
    Record<RaceEnergyConfig>("data/race_energy.json"),
    Record<RaceEventShopItemDataSO>("data/race_event_shop.json"),
    Record<RaceEventConfig>("data/race_event.json"),
    Record<RaceShopConfigData>("data/race_shop.json"),
    Record<RaidTuning>("data/raid_enemies.json"),
    List<RaidData>("data/raids.json"),
    Record<backend::RivalTable>("data/rivals.json"),
    Record<RoadTuning>("data/road.json"),
    Record<PassContent>("data/season_pass.json"),
    List<SkillAreaPurchaseableUpgrade>("data/skill_area_offers.json"),
    List<SkillData>("data/skills.json"),
    List<StarterPackEraAttributes>("data/starter_pack.json"),
    List<TalentData>("data/talents.json"),
    List<TimedEventConfig>("data/timed_events.json"),
    List<TroopRank>("data/troop_ranks.json"),
};

// The result points into the constant table, so it stays valid and is not owned by the caller.
// Null means that no entry fits.
const AssetKind* KindOf(std::string_view path) {
    // For "sounds/clips.json" the sound entry matches at the start but fails on ".wav", and the
    // search goes on to the clip table. "sounds/hit.ogg" fits neither and gives null.
    const auto found = std::ranges::find_if(
        Kinds, [&](const AssetKind& kind) { return path.starts_with(kind.begin) && path.ends_with(kind.end); });
    // Searching an array yields a plain pointer, which can be returned as it is.
    return found == std::end(Kinds) ? nullptr : found;
}

}  // namespace

// The result tells whether the kind is known, not whether the load went well: a failed load leaves
// by exception and returns nothing.
bool LoadByKind(std::string_view path) {
    const AssetKind* kind = KindOf(path);
    if (kind) kind->load(path);
    return kind != nullptr;
}

AssetToRead ReadAheadByKind(std::string path) {
    // The search has to come before the path is moved away below. The entry found keeps no view of
    // the path, so it stays usable afterwards.
    const AssetKind* kind = KindOf(path);
    // A known kind can still lack a reader: "sounds/hit.wav" has a loader but takes the plain
    // branch, just like a path of no kind. Only one branch runs, so the path is moved once.
    return kind && kind->readAhead ? kind->readAhead(std::move(path)) : AssetToRead{std::move(path)};
}

}  // namespace qs
