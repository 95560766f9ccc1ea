/*
 * Offers suggestions on the finish screen and carries the chosen one into the next scene. A tap
 * stores an action number in the preferences and asks for the next scene, whose `Start` reads the
 * number, clears it and opens the matching page or performs what was registered for it. Raid
 * actions use the same stored number, above the label types. The labels are only chosen and
 * animated when the success panel opens.
 */
#include "game/ui/recommendations/recommendations_manager.h"

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/storage/prefs.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "game/core/config/raid_data.h"
#include "game/core/flow/level_manager.h"
#include "game/core/flow/scene_controller.h"
#include "game/core/game_manager.h"
#include "game/core/util/arithmetic.h"
#include "game/persistence/saved_keys.h"
#include "game/ui/guidance/hand_indicator_manager.h"
#include "game/ui/navigation/navigation_bar.h"
#include "game/ui/onboarding/onboarding_manager.h"
#include "game/ui/screens/ui_manager.h"
#include "services/publisher/analytics.h"

namespace qs {
namespace {

using Type = RecommendationLabelType;

// Label types take 1 to 4 and 0 means no action, so raid type 0 is stored as 5. A raid type placed
// after `TimeTravel` would fall outside this bound, and its action would be ignored.
constexpr int LastRaidAction = RecommendationsManager::FirstRaidAction + static_cast<int>(RaidType::TimeTravel);
constexpr float LabelPitch = 64;
constexpr float LabelGap = 3;
constexpr float ShownScale = 0.8f;
constexpr float PopSeconds = 0.6f;
constexpr float PopDelay = 0.15f;

// In era 2 at level 4, for example, Prestige, EraUpgrade and GearUpgrade pass, while HeroUpgrade
// waits for era 5.
bool IsRecommended(Type type, int era, int levelNo) {
    switch (type) {
        case Type::Prestige: return era >= 1;
        case Type::EraUpgrade: return levelNo >= 4;
        case Type::GearUpgrade: return era >= 2;
        case Type::HeroUpgrade: return era >= 5;
        default: return false;
    }
}

bool IsTutorialStarting() {
    return HandIndicatorManager::Instance()->isRaycastLocked ||
           OnboardingManager::Instance()->AreAnyOnboardingsAvailable();
}

}  // namespace

void RecommendationsManager::SaveSceneStartActionIndex(int index) { Prefs::SetInt(SceneStartActionKey, index); }

void RecommendationsManager::SaveSceneStartActionIndex(Type type) { SaveSceneStartActionIndex(static_cast<int>(type)); }

// Only reads the stored number, so it gives its answer only until `OnSceneStart` clears it.
int RecommendationsManager::SceneStartPage() {
    const int action = Prefs::GetInt(SceneStartActionKey);
    if (action >= FirstRaidAction) return action <= LastRaidAction ? NavigationBar::RaidsPage : -1;
    switch (static_cast<Type>(action)) {
        case Type::Prestige:
        case Type::EraUpgrade: return NavigationBar::MainPage;
        case Type::HeroUpgrade: return NavigationBar::CrewPage;
        case Type::GearUpgrade: return NavigationBar::GearPage;
        default: return -1;
    }
}

void RecommendationsManager::RegisterSceneStartAction(int action, std::function<void()> perform, bool onItsPage) {
    // A second registration for the same action replaces the first. It has to be made before
    // `Start` runs, or the action merely opens its page.
    sceneStartActions_[action] = {std::move(perform), onItsPage};
}

void RecommendationsManager::AddLabel(Type type, Button& button) {
    recommendationLabels.push_back({type, button});
    button.onClickBound.Add(this, [this, type] { HandleOnButtonClicked(type); });
}

void RecommendationsManager::Start() {
    const auto game = GameManager::Instance();
    // Returning before `OnSceneStart` leaves a stored action in place for a later scene outside
    // race mode.
    if (game->IsRaceGameMode()) return node().SetActive(false);
    OnSceneStart();
    // The stored action has been handled by now; at level 0 only the labels are left out.
    if (LevelManager::Instance()->levelNo == 0) return node().SetActive(false);
    game->OnSuccessPanelOpened.Add(this, &RecommendationsManager::InitLabels);
}

void RecommendationsManager::OnSceneStart() {
    const int action = Prefs::GetInt(SceneStartActionKey);
    const int page = SceneStartPage();
    // Cleared before any of the returns below, so an action that gives way to a tutorial or finds
    // no bar does not come back in a later scene. Action and page are read first, as both come
    // from this key.
    SaveSceneStartActionIndex(0);
    if (page < 0) return;

    const auto bar = NavigationBar::Instance();
    // A tutorial sets out from the main page.
    if (IsTutorialStarting()) return bar->SetActiveTab(NavigationBar::MainPage);
    const auto registered = sceneStartActions_.find(action);
    const SceneStartAction* const performed = registered == sceneStartActions_.end() ? nullptr : &registered->second;
    // An action that does not need its page runs even when the navigation bar is hidden.
    if (performed && !performed->onItsPage) return performed->perform();

    // Without the bar, as on the very first level, a page would have no way out.
    if (!bar->node().IsActive()) return;
    bar->OpenPage(page);
    bar->BindSubTabs(page);
    // Comes after the page is opened and its sub-tabs bound, which is what `onItsPage` asks for.
    if (performed) performed->perform();
}

void RecommendationsManager::InitLabels() {
    const GameHooks& hooks = GameManager::Instance()->hooks;
    if (InRaceMode() || hooks.isChapterFinished()) return node().SetActive(false);

    std::vector<Node*> shown;
    float height = LabelGap;
    for (const RecommendationLabel& label : recommendationLabels) {
        Node& row = label.button->node();
        row.SetActive(IsRecommended(label.labelType, hooks.currentChapterIndex(), LevelManager::Instance()->levelNo));
        // A hidden row adds neither height nor a place in the stack, so the rest close up.
        if (!row.IsActiveSelf()) continue;
        shown.push_back(&row);
        // Three shown rows of height 62 give 3 + 3 × (62 + 3) = 198.
        height += row.Size().y + LabelGap;
    }
    if (shown.empty()) return node().SetActive(false);

    const float width = node().SizeDelta().x;
    // Scale and height start from zero so that the tweens below grow the panel out of nothing.
    node().SetScale(0);
    node().SetSizeDelta({width, 0});
    Tween::Scale(this, ShownScale, PopSeconds).SetEase(Ease::OutBack).SetDelay(PopDelay);
    Tween::SizeDelta(this, {width, height}, PopSeconds).SetEase(Ease::OutBack).SetDelay(PopDelay);
    for (int i = 0; i < Count(shown); ++i) {
        Tween::LocalMove(shown[i], {0, -Extentions::CalculateOrderedPositionOfset(Count(shown), LabelPitch, i), 0},
                         0.5f);
    }
}

void RecommendationsManager::DisableAllLabels() {
    for (const RecommendationLabel& label : recommendationLabels) label.button->interactable = false;
}

void RecommendationsManager::HandleOnButtonClicked(Type type) {
    // Stored before `NextScene`, because the next scene's start reads it.
    SaveSceneStartActionIndex(type);
    // Together with `DisableAllLabels` this stops a second tap from replacing the stored action or
    // asking for another scene.
    if (const auto proceed = UIManager::Instance()->continueButton) proceed->interactable = false;
    OnLabelChosen.Invoke();
    DisableAllLabels();
    SceneController::Instance()->NextScene();
    Analytics::Event("recommendation_label_clicked", AnalyticsLevel(), {{"label_type", std::string(EnumName(type))}});
}

namespace {

const SavedKey SavedKeys[] = {
    SavedKey::Carried({"SceneStartActionIndex", RecommendationsManager::SceneStartActionKey, 0})};

}  // namespace

}  // namespace qs
