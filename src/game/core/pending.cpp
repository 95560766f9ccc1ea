/*
 * Defines members of the game manager and of the currency, energy, level, transition, scene and
 * time classes with minimal bodies: the actions do nothing and the queries answer with a constant.
 * Four do more: `Awake` loads the configuration's values, the two game state accessors share one
 * slot, and the server time is read from the engine's clock. No balance, mode or scene changes
 * through these calls, in whatever order they come.
 */
#include "engine/base/clock.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/currency/ui_collectable.h"
#include "game/core/energy/energy_manager.h"
#include "game/core/flow/level_manager.h"
#include "game/core/flow/level_transition_panel.h"
#include "game/core/flow/scene_controller.h"
#include "game/core/game_manager.h"
#include "game/core/time/time_manager.h"

namespace qs {

// TODO(core): the real bodies, which wait for the scoped save, the services and the canvas.
void GameManager::Awake() { gameConfig.LoadValues(); }
void GameManager::OnApplicationPause(bool) {}
void GameManager::OnApplicationQuit() {}
// Static like the setter, and both use the one `Slot<GameState>`, so the state is held outside the
// manager and can be read when there is none.
GameState GameManager::GetGameState() { return Slot<GameState>(); }
void GameManager::SetGameState(GameState state) { Slot<GameState>() = state; }
// Starting, winning or losing leaves the game state at what `SetGameState` last made it.
void GameManager::StartLevel() {}
void GameManager::SuccessLevel(float, bool) {}
void GameManager::FailLevel(float) {}
void GameManager::SaveGameMode(GameMode) {}
void GameManager::EnterRace() {}
void GameManager::ExitRace() {}
void CurrencyManager::Init() {}
int CurrencyManager::GetCurrencyCount(CurrencyType) const { return 0; }
int CurrencyManager::GetRaceEventCurrencyCount(CurrencyType) const { return 0; }
int CurrencyManager::GetNormalCurrencyCount(CurrencyType) const { return 0; }
// The amount is dropped, so a count asked for after adding 5 is still 0.
void CurrencyManager::AddCurrency(CurrencyType, int, const std::string&) {}
void CurrencyManager::AddCurrencyToRaceEvent(CurrencyType, int, const std::string&) {}
void CurrencyManager::AddCurrencyToNormalProfile(CurrencyType, int, const std::string&) {}
void CurrencyManager::AddBaseIncome(const std::string&) {}
void CurrencyManager::SpendCurrency(CurrencyType, int, const std::string&) {}
void CurrencyManager::SetCurrencyCount(CurrencyType, int) {}
void CurrencyManager::SetCurrencyCountInternal(CurrencyType, int, GameplaySaveScope, bool) {}
float CurrencyManager::GetCurrencyCountCollectedInLevel(CurrencyType) const { return 0; }
// Null for every currency, so the result has to be tested before it is dereferenced.
const InventoryItem* CurrencyManager::GetInventoryItemByCurrencyType(CurrencyType) { return nullptr; }
void CurrencyManager::HandleBaseIncome() {}
int CurrencyManager::CalculateBaseIncome(int) const { return 0; }
// One is the neutral factor: an amount multiplied by it stays as it is, where 0 would wipe it out.
float CurrencyManager::GetMultiplierAmount() const { return 1; }
void CurrencyManager::GiveBonusesForRaidCard() {}
void CurrencyManager::GiveBonusForRaceBoost() {}
void CurrencyManager::MultiplyCollectedCurrencies() {}
void UICollectable::Init() {}
void UICollectable::SetCurrencyLabels(std::vector<CurrencyType>, LayoutAxisType) {}
CurrencyType UICollectable::GetPrimaryProgressCurrencyType() { return CurrencyType::Money; }
void UICollectable::UpdateCurrencyText(CurrencyType) {}
// An empty `Ref`, so there is no node to reach through it.
Ref<Node> UICollectable::GetUIRectTransform(CurrencyType) const { return {}; }
Vec3 UICollectable::GetUITargetPosition(CurrencyType) const { return {}; }
void UICollectable::LaunchAnimatonScreenPos(CurrencyType, Vec2, int) {}
void UICollectable::ToogleCoinsLabel() {}
void EnergyManager::Init() {}
void EnergyManager::AddEnergy(int, const std::string&) {}
void EnergyManager::GiveEraFinishReward() {}
void LevelManager::Init() {}
int LevelManager::GetWorldPlayedLevelCount() const { return 0; }
int LevelManager::GetWorldPrestigeCount() const { return 0; }
int LevelManager::GetPlayedLevelCountAfterPrestige() const { return 0; }
void LevelTransitionPanel::FadePanelIn() {}
void LevelTransitionPanel::FadePanelOut() {}
void SceneController::Init() {}
void SceneController::NextScene(float) {}
void SceneController::RetryScene(float) {}
void TimeManager::Init() {}
void TimeManager::OnDestroy() {}
void TimeManager::OnApplicationPause(bool) {}
void TimeManager::OnApplicationQuit() {}
// UTC as the clock gives it, with no server offset added.
DateTime TimeManager::GetCurrentServerDateTime() { return Clock::UtcNow(); }
float TimeManager::GetTotalPlayTime() const { return 0; }
int TimeManager::GetDaysSinceInstall() { return 0; }
void TimeManager::EnterSlowMo() {}

}  // namespace qs
