/*
 * Keeps up to two hero figures beside the player and swaps them when the equipped heroes change.
 * Init() records the distance to the player, spawns the figures and listens for equip events,
 * which lead through EnableEquippedHeroes() to Replace(). The figures are children of this node,
 * so Update() moves just the node to carry both along.
 */
#include "game/heroes/figures/hero_manager.h"

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/scene/prefab.h"
#include "game/core/events/events.h"
#include "game/core/events/hero_events.h"
#include "game/core/game_mode.h"
#include "game/heroes/collection/hero_data.h"
#include "game/heroes/collection/hero_queries.h"
#include "game/heroes/collection/hero_save_data.h"
#include "game/heroes/figures/hero.h"
#include "game/heroes/figures/hero_builder.h"
#include "game/persistence/data_handler.h"
#include "game/run/player/gm_player.h"

namespace qs {
namespace {

constexpr Vec3 FirstHeroDefaultPosition{-2.4f, 0, -0.3f};
constexpr Vec3 SecondHeroDefaultPosition{2.4f, 0, -0.3f};
constexpr float FollowSharePerSecond = 15;

}  // namespace

void HeroManager::Init() {
    // Leaving here keeps playerTransform empty, so Update() does nothing in such modes and equip
    // events are not heard.
    if (!UsesRaceCarryOverMetaSystems(CurrentGameMode())) return;
    playerTransform = GMPlayer::Instance()->node();
    // The starting gap to the player, which Update() then keeps up.
    offset = playerTransform->Position() - node().Position();
    EnableEquippedHeroes();
    // Either event refreshes both slots, so equipping one hero also rebuilds the figure in the
    // other filled slot.
    TheEvents<HeroEvents>().OnHeroEquipped.Add(this, &HeroManager::EnableEquippedHeroes);
    TheEvents<HeroEvents>().OnSecondHeroEquipped.Add(this, &HeroManager::EnableEquippedHeroes);
}

int HeroManager::GetEquippedHeroID() { return DataHandler::GetData<SelectedHeroDataSO>()->SelectedHeroID; }

int HeroManager::GetSecondEquippedHeroID() { return DataHandler::GetData<SelectedHeroDataSO>()->SecondSelectedHeroID; }

void HeroManager::EnableEquippedHeroes() {
    // A negative id marks an empty slot.
    if (GetEquippedHeroID() >= 0) EnableHero(GetRosterHero(GetEquippedHeroID()));
    if (GetSecondEquippedHeroID() >= 0) EnableSecondHero(GetRosterHero(GetSecondEquippedHeroID()));
}

void HeroManager::EnableHero(const HeroData* heroData) { Replace(currentHero, heroData, false); }

void HeroManager::EnableSecondHero(const HeroData* heroData) { Replace(currentSecondHero, heroData, true); }

void HeroManager::Replace(Ref<Hero>& figure, const HeroData* heroData, bool isSecondHero) {
    if (figure) figure->node().Destroy();
    // Cleared before the checks, so that a null hero or one without a figure leaves the slot empty
    // rather than pointing at the destroyed node.
    figure = {};
    if (!heroData) return;
    if (!HasFigure(*heroData)) return Log::Warning("Hero '{}' has no figure to run with.", heroData->Name);
    figure = Instantiate(BuildHero, node(), *heroData);
    figure->node().SetLocalPosition(isSecondHero ? SecondHeroDefaultPosition : FirstHeroDefaultPosition);
    // Place and slot are set before Init(), so they are already valid while it runs.
    figure->isSecondHero = isSecondHero;
    figure->Init();
}

void HeroManager::Update() {
    if (!playerTransform) return;
    const Vec3 way = playerTransform->Position() - offset - node().Position();
    // Covers a share of the remaining way: at 60 frames per second 15 / 60 = 0.25 of it. The clamp
    // keeps a frame longer than 1/15 s from overshooting.
    if (way != Vec3()) node().Translate(way * Clamp01(Time::Delta() * FollowSharePerSecond));
}

}  // namespace qs
