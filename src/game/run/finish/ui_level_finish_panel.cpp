/*
 * Decides what the finish panel says and offers, plays its entrance and leads out of the level.
 * The settings have to be in place before `AnimatePanel` reads them: `DressForRaid` fills them for
 * raids, and `HandleOnOpening` for a completed chapter or the first level. `AnimatePanel` then
 * starts the swords and shows the buttons in the same call. Each button's way out goes through
 * `Lock`, so that only one is taken.
 */
#include "game/run/finish/ui_level_finish_panel.h"

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_particles.h"
#include "game/core/events/events.h"
#include "game/core/events/level_events.h"
#include "game/core/flow/level_manager.h"
#include "game/core/flow/scene_controller.h"
#include "game/core/game_mode.h"
#include "game/run/finish/rewards_multiplier_button.h"
#include "game/ui/kit/theme.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {
namespace {

constexpr float SwordSeconds = 0.8f;

// Moves the sword from where the layout put it to the middle, upright and at `scale`. The three
// tweens last equally long, so awaiting the returned one covers them all.
Tween SwingIn(Node& sword, Vec3 scale) {
    sword.SetScale(0);
    Tween::Scale(sword, scale, SwordSeconds).SetEase(Ease::OutBack);
    Tween::LocalMoveX(sword, 0, SwordSeconds).SetEase(Ease::InExpo);
    return Tween::LocalRotate(sword, {}, SwordSeconds).SetEase(Ease::InExpo);
}

const char* CompletedText(GameMode raid) {
    switch (raid) {
        case GameMode::GiantHunt: return "Hunt Completed!";
        case GameMode::BreakThrough: return "Break Through Completed!";
        case GameMode::Tower: return "Floor Completed!";
        default: return "Time Travel Completed!";
    }
}

LevelFinishPanelSettings PlainFinish(std::string text, bool progressBar) {
    return {.interractionButtonType = LevelEndScreenInterractionButtonType::Continue,
            .progressBarEnabled = progressBar,
            .recommendationLabelsEnabled = false,
            .levelCompletedText = std::move(text)};
}

}  // namespace

void UILevelFinishPanel::Awake() {
    if (const auto screens = UIManager::Instance()) {
        screens->OnLevelFinishPanelOpening.Add(this, &UILevelFinishPanel::HandleOnOpening);
    }
    TheEvents<LevelEvents>().OnSuccessPanelOpened.Add(this, &UILevelFinishPanel::AnimatePanel);
    // The button does not tell: a raid that was won ends on "Retry" too.
    TheEvents<LevelEvents>().OnLevelFailed.Add(this, [this] { isLevelLost_ = true; });
    // Declining the offer leads on just as "Continue" does.
    view.noThanksButton->onClickBound.Add(this, &UILevelFinishPanel::Continue);
    view.continueButton->onClickBound.Add(this, &UILevelFinishPanel::Continue);
    view.rertyButton->onClickBound.Add(this, &UILevelFinishPanel::Retry);
}

void UILevelFinishPanel::HandleOnOpening(bool isChapterCompleted) {
    // A completed chapter goes before the first level. In all other cases the settings stay as
    // they were, be it the defaults or what `DressForRaid` set.
    if (isChapterCompleted) {
        levelFinishPanelSettings = PlainFinish("Chapter Completed!", false);
    } else if (LevelManager::Instance()->levelNo == 0) {
        levelFinishPanelSettings = PlainFinish("Level Completed!", true);
    }
}

void UILevelFinishPanel::DressForRaid(GameMode mode) {
    if (!IsRaid(mode)) return;
    // These settings replace the whole struct, so nothing of an earlier choice remains.
    SetLevelFinishPanelSettings({
        .interractionButtonType = LevelEndScreenInterractionButtonType::Retry,
        .progressBarEnabled = false,
        .recommendationLabelsEnabled = false,
        .levelCompletedText = CompletedText(mode),
    });
}

void UILevelFinishPanel::AnimatePanel() {
    StartRoutine(CrossSwords());
    ShowButtons();
    view.levelCompletedText->SetText(levelFinishPanelSettings.levelCompletedText);
    view.progressionSection->SetActive(levelFinishPanelSettings.progressBarEnabled);
    view.recommendationsArea->SetActive(levelFinishPanelSettings.recommendationLabelsEnabled);
}

Task UILevelFinishPanel::CrossSwords() {
    view.middlCrossSwords->SetActive(false);
    SwingIn(*view.swordL, {1, 1, 1});
    // The negative x scale mirrors the right sword. Both take the same 0.8 seconds, so waiting for
    // this one is enough.
    co_await SwingIn(*view.swordR, {-1, 1, 1});

    // Both swords have met in the middle, where the crossed pair takes their place.
    view.middlCrossSwords->SetActive(true);
    view.swordL->SetActive(false);
    view.swordR->SetActive(false);
    Tween::PunchScale(view.middlCrossSwords, 0.25f, 0.5f).SetEase(Ease::InBack);
    if (!isLevelLost_) view.confetti->Play();
}

void UILevelFinishPanel::ShowButtons() {
    using enum LevelEndScreenInterractionButtonType;
    const auto type = levelFinishPanelSettings.interractionButtonType;
    // `RewardsMultiplier` shows two buttons, the offer and "No Thanks"; the other types show one.
    view.rertyButton->node().SetActive(type == Retry);
    view.continueButton->node().SetActive(type == Continue);
    view.rewardsMultiplierButton->node().SetActive(type == RewardsMultiplier);
    view.noThanksButton->node().SetActive(type == RewardsMultiplier);
    if (isLevelLost_) view.headerBackground->color = Theme::Red;
    // Comes after the buttons are switched on, and only for the type that shows "No Thanks".
    if (type == RewardsMultiplier) view.rewardsMultiplierButton->RevealNoThanksButton();
}

// Adds a canvas if the node has none. Nothing in this class turns touches on again, so a lock
// lasts as long as the panel.
void UILevelFinishPanel::Lock() const { node().GetOrAdd<Canvas>().receivesTouches = false; }

void UILevelFinishPanel::Continue() {
    // Locks before the scene is asked for, so a second tap cannot ask again.
    Lock();
    SceneController::Instance()->NextScene();
}

void UILevelFinishPanel::Retry() {
    Lock();
    SceneController::Instance()->RetryScene();
}

}  // namespace qs
