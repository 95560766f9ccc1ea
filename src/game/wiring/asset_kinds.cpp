#include "game/wiring/asset_kinds.h"

#include "engine/audio/audio_clip.h"
#include "engine/base/assets.h"
#include "engine/base/context.h"
#include "engine/render/animation_data.h"
#include "engine/render/effect_data.h"
#include "engine/render/model_data.h"
#include "engine/ui/icons.h"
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

template <class T>
void Record(std::string_view path) {
    LoadAsset<T>(path);
}

template <class Row>
void List(std::string_view path) {
    LoadAsset<std::vector<Row>>(path);
}

/// The files whose path begins and ends so.
struct AssetKind {
    std::string_view begin;
    void (*load)(std::string_view path);
    std::string_view end = ".json";
};

constexpr AssetKind Kinds[] = {
    {"animations/", Record<AnimationData>},
    {"effects/", Record<EffectData>},
    {"environments/", Record<EnvironmentData>},
    {"icons/", [](std::string_view) { Slot<Icons>(); }},
    {"levels/", Record<LevelTemplate>},
    {"looks/", Record<LookFile>},
    {"models/", Record<ModelData>},
    {"sounds/", [](std::string_view path) { LoadAudioClip(path); }, ".wav"},
    {"sounds/clips.json", Record<ClipTable>},

    {"data/datas/", Record<CurrencyDataSO>, "CurrencyData.json"},
    {"data/datas/", Record<HeroCardDataSO>, "HeroCardData.json"},
    {"data/datas/", Record<HeroPerksDataSO>, "HeroPerksData.json"},
    {"data/datas/", Record<SceneDataSO>, "SceneData.json"},
    {"data/datas/", Record<SelectedHeroDataSO>, "SelectedHeroData.json"},
    {"data/pages/", Record<InfoPage>},

    {"data/artifact_shop.json", List<TimedShopItem>},
    {"data/artifacts.json", Record<ArtifactCatalogue>},
    {"data/backup_skills.json", List<SkillData>},
    {"data/blessings.json", List<BlessingData>},
    {"data/cameras.json", List<CameraData>},
    {"data/dialogues.json", Record<DialogueTable>},
    {"data/era_upgrades.json", List<UpgradeData>},
    {"data/eras.json", List<ChapterData>},
    {"data/evolve_sprites.json", List<std::string>},
    {"data/game_config.json", Record<ConfigValues>},
    {"data/gacha_events.json", List<GachaEventConfig>},
    {"data/gacha_grand_prizes.json", List<GachaGrandPrizeConfig>},
    {"data/gacha_packs.json", List<GachaPackConfig>},
    {"data/gacha_quests.json", List<GachaQuestConfig>},
    {"data/gear_chests.json", List<ChestConfig>},
    {"data/gear_looks.json", Record<GearLooks>},
    {"data/gear_set_bonuses.json", List<SetBonus>},
    {"data/funds.json", List<FundData>},
    {"data/gears.json", List<GearData>},
    {"data/growth_events.json", List<GrowthEventConfig>},
    {"data/growth_packs.json", List<GrowthPackConfig>},
    {"data/growth_shop.json", List<GrowthShopItemStruct>},
    {"data/heroes.json", List<HeroData>},
    {"data/inventory_items.json", List<InventoryItem>},
    {"data/leaderboard.json", Record<LeaderboardConfig>},
    {"data/level_lists.json", Record<LevelLists>},
    {"data/mine.json", Record<MineContent>},
    {"data/mount_chests.json", Record<MountChestDataSO>},
    {"data/mount_shop.json", List<TimedShopItem>},
    {"data/mount_stats.json", Record<MountStatsDataSO>},
    {"data/mounts.json", List<MountDataSO>},
    {"data/onboarding.json", List<OnboardingRequierements>},
    {"data/pet_build.json", Record<PetBuildData>},
    {"data/pet_others.json", Record<PetOthersData>},
    {"data/pet_rarities.json", Record<PetRarityTables>},
    {"data/pet_shop.json", List<TimedShopItem>},
    {"data/pets.json", List<PetData>},
    {"data/prestige_upgrades.json", List<UpgradeData>},
    {"data/progression_indicators.json", List<ProgressionIndicator>},
    {"data/race_eras.json", List<ChapterData>},
    {"data/race_energy.json", Record<RaceEnergyConfig>},
    {"data/race_event_shop.json", Record<RaceEventShopItemDataSO>},
    {"data/race_event.json", Record<RaceEventConfig>},
    {"data/race_shop.json", Record<RaceShopConfigData>},
    {"data/raid_enemies.json", Record<RaidTuning>},
    {"data/raids.json", List<RaidData>},
    {"data/rivals.json", Record<backend::RivalTable>},
    {"data/road.json", Record<RoadTuning>},
    {"data/season_pass.json", Record<PassContent>},
    {"data/skill_area_offers.json", List<SkillAreaPurchaseableUpgrade>},
    {"data/skills.json", List<SkillData>},
    {"data/starter_pack.json", List<StarterPackEraAttributes>},
    {"data/talents.json", List<TalentData>},
    {"data/timed_events.json", List<TimedEventConfig>},
    {"data/troop_ranks.json", List<TroopRank>},
};

}  // namespace

bool LoadByKind(std::string_view path) {
    for (const AssetKind& kind : Kinds) {
        if (!path.starts_with(kind.begin) || !path.ends_with(kind.end)) continue;
        kind.load(path);
        return true;
    }
    return false;
}

}  // namespace qs
