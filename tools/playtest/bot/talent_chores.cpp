/*
 * Asks TalentManager for the first talent that can be researched, and opens the page if there is
 * one. It then starts one talent per pass, and stops early when no talent, label or start button
 * is found.
 */
#include "playtest/bot/talent_chores.h"

#include <fmt/format.h>

#include "engine/scene/scene.h"
#include "game/core/util/feature_gate.h"
#include "game/progression/talents/talent_manager.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/pacing.h"
#include "playtest/driver.h"
#include "playtest/sight.h"

namespace qs::bot {
namespace {

// The pointer leads into the list of AllTalents, and null means locked or nothing to research.
const TalentData* NextTalentToResearch() {
    const auto talents = TalentManager::Instance();
    if (!talents || !Extentions::IsFeatureUnlocked(FeatureType::Talents)) return nullptr;
    for (const TalentData& talent : TalentManager::AllTalents()) {
        if (talents->CanResearchTalent(talent)) return &talent;
    }
    return nullptr;
}

}  // namespace

/// Starts researching the first talent that it can, in every free queue, once the completed ones are shown.
void ResearchTalents(Driver& driver) {
    if (!NextTalentToResearch() || !OpenPage(driver, "GearTab", "TalentsSubTab")) return;
    constexpr int MostQueues = 2;
    for (int queue = 0; queue < MostQueues; ++queue) {
        if (Sight::TapPointOfNode("Continue")) TapAndLook(driver, "Continue");
        // Looked up anew on each pass, as starting one talent changes which can be started next.
        const TalentData* talent = NextTalentToResearch();
        const Ref<Node> label = talent ? Scene::FindNamed(fmt::format("Talent{}", talent->talentId)) : nullptr;
        if (!label) break;
        ScrollToAndTap(driver, *label);
        if (!Sight::TapPointOfNode("StartResearch")) break;
        TapAndLook(driver, "StartResearch");
        Note(Use::Talent);
    }
    ClearTheWay(driver);
}

}  // namespace qs::bot
