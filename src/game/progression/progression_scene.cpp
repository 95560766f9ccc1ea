#include "game/progression/progression_scene.h"

#include "game/progression/anvil/anvil_button.h"
#include "game/progression/battle_power/battle_power_manager.h"
#include "game/progression/blessings/blessing_manager.h"
#include "game/progression/eras/chapter_manager.h"
#include "game/progression/eras/chapter_unlocks_panel.h"
#include "game/progression/evolve/evolve_manager.h"
#include "game/progression/incremental/incremental_manager.h"
#include "game/progression/prestige/prestige_manager.h"
#include "game/progression/prestige/prestige_unlocks_panel.h"
#include "game/progression/talents/talent_manager.h"
#include "game/progression/upgrades/chapter_upgrades_manager.h"

namespace qs {

void BuildProgression(Node& root) {
    root.AddChild("ChapterManager").Add<ChapterManager>();

    root.AddChild("ChapterUnlocksPanel").Add<ChapterUnlocksPanel>();

    root.AddChild("AnvilButton").Add<AnvilButton>();

    root.AddChild("PrestigeManager").Add<PrestigeManager>();

    root.AddChild("PrestigeUnlocksPanel").Add<PrestigeUnlocksPanel>();

    root.AddChild("ChapterUpgradesManager").Add<ChapterUpgradesManager>();

    root.AddChild("IncrementalManager").Add<IncrementalManager>();

    root.AddChild("EvolveManager").Add<EvolveManager>();

    root.AddChild("TalentManager").Add<TalentManager>();

    root.AddChild("BlessingManager").Add<BlessingManager>();

    root.AddChild("BattlePowerManager").Add<BattlePowerManager>();
}

}  // namespace qs
