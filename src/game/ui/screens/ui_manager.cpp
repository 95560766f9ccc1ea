/*
 * Switches the main layers of the screen as a level starts and ends, and fades the dimmer and the
 * transition cover on request. `Init` needs the game and level managers and the transition panel
 * to exist, and subscribes to the level's start. That start brings in the in-run layer and
 * launches two routines, one that retires the pre-run layer and one that moves the level label. At
 * the finish, an event announces the panel first and the panel itself follows after a delay.
 */
#include "game/ui/screens/ui_manager.h"

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/flow/level_manager.h"
#include "game/core/flow/level_transition_panel.h"
#include "game/core/game_manager.h"
#include "game/core/util/extentions.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/guidance/hand_indicator_manager.h"
#include "game/ui/navigation/race_navigation_bar.h"
#include "game/ui/screens/new_best_badge.h"

namespace qs {
namespace {

constexpr float ScreenFade = 0.2f;
constexpr float FinishFade = 0.33f;
constexpr float DimmerFade = 0.3f;
/// A dimmer faded out to this much or less shows nothing.
constexpr float NearlyClear = 0.02f;
constexpr float PageZoom = 1.2f;
constexpr float PreGameLinger = 2;
constexpr float RunLabelX = 130, RunLabelY = -115;

/// The group that fades a layer; none when the layer was built without one.
Ref<CanvasGroup> GroupOf(const Ref<Node>& layer) { return layer->Require<CanvasGroup>(); }

}  // namespace

void UIManager::Init() {
    const auto game = GameManager::Instance();
    const int levelNo = LevelManager::Instance()->levelNo;
    // Outside races the number counts from 0, so 0 reads as "Level 1"; a race shows it as it is.
    // The addition saturates, so the largest number does not overflow.
    levelText->SetText(fmt::format("Level {}", game->IsRaceGameMode() ? levelNo : SaturatingAdd(levelNo, 1)));

    FadeOutLevelTransitionPanel();
    game->OnLevelStarted.Add(this, &UIManager::HandleOnLevelStarted);

    if (game->IsRaceGameMode() && levelNo == GameManager::RaceStartingLevelNo) HideUIForFirstRaceLevel();
}

void UIManager::HandleOnLevelStarted() {
    if (const auto group = GroupOf(gamePanel)) Extentions::FadeCanvasIn(group, ScreenFade);
    StartRoutine(RetirePreGamePanel());
    for (const auto& panel : panelsPanel->GetAllInChildren<Canvas>()) panel->SetEnabled(false);
    for (const auto& root : killTweenTransforms) {
        // Jumps running tweens to their end rather than killing them, so the nodes come to rest
        // where they were heading.
        if (root) Tween::CompleteTree(*root);
    }
    StartRoutine(RepositionChapterText());
}

Task UIManager::RetirePreGamePanel() {
    if (const auto group = GroupOf(preGamePanel)) Extentions::FadeCanvasOut(group, ScreenFade);
    // Waits 2.2 s: the fade needs the first 0.2, and the node stays active for 2 s more.
    co_await Seconds(ScreenFade + PreGameLinger);
    preGamePanel->SetActive(false);
}

Task UIManager::RepositionChapterText() {
    // The group sits on the text's parent, so the parent is what fades and moves.
    const Ref<Node> label = levelText->node().Parent();
    const Ref<CanvasGroup> group = GroupOf(label);
    if (!group) co_return;
    // Waiting for the fade hides the jump to the new anchor; the label then comes back over 0.4 s.
    co_await Tween::Fade(group, 0, ScreenFade);
    label->SetAnchor({0, 1});
    label->SetAnchoredPosition({RunLabelX, RunLabelY});
    Tween::Fade(group, 1, 2 * ScreenFade);
}

void UIManager::OpenLevelFinishPanel(float delay, bool isChapterCompleted) {
    // Raised at once, before the delay, whereas `OnSuccessPanelOpened` comes after it.
    OnLevelFinishPanelOpening.Invoke(isChapterCompleted);
    StartRoutine(ShowFinishScreen(delay));
}

Task UIManager::ShowFinishScreen(float delay) {
    co_await Seconds(delay);
    PlaySound(Sound::LevelComplete);
    GameManager::Instance()->OnSuccessPanelOpened.Invoke();
    if (const auto group = GroupOf(successPanel)) Extentions::FadeCanvasIn(group, FinishFade);
}

void UIManager::OpenSuccessPanelPage(int pageIndex, float delay) {
    Tween::Delay(this, delay, [this, pageIndex] { ShowFinishPage(pageIndex); });
}

void UIManager::ShowFinishPage(int pageIndex) {
    // Checked when the delay is over, not at the request; an index outside the pages does nothing.
    if (!HasIndex(successPanelPages, pageIndex)) return;
    const Ref<CanvasGroup> chosen = successPanelPages[pageIndex];
    for (const auto& page : successPanelPages) {
        if (page != chosen) Extentions::FadeCanvasOut(page, ScreenFade);
    }
    Extentions::FadeCanvasIn(chosen, ScreenFade);
    chosen->node().SetScale(PageZoom);
    Tween::Scale(chosen, 1, ScreenFade);
}

void UIManager::OpenFailPanel() { GameManager::Instance()->FailLevel(0); }

void UIManager::LaunchNewBestAnimation(float highScore) { LaunchNewBestBadge(*successPanel, highScore); }

void UIManager::FadeInFrontPanel(float fadeAmount, bool isRaycastLocked) {
    Tween::KillAll(frontPanelBackGround);
    Tween::Fade(frontPanelBackGround, fadeAmount, DimmerFade);
    // Touches are taken from the start of the fade; a locked call leaves the target as it was.
    if (!isRaycastLocked) frontPanelBackGround->raycastTarget = true;
}

void UIManager::FadeOutFrontPanel(float fadeAmount, bool isRaycastLocked) {
    Tween::KillAll(frontPanelBackGround);
    const Tween fade = Tween::Fade(frontPanelBackGround, fadeAmount, DimmerFade);
    fade.OnComplete(this, [this, fadeAmount, isRaycastLocked] {
        // Left nearly clear, it would still blend over the whole screen in every frame.
        if (fadeAmount <= NearlyClear) frontPanelBackGround->color.a = 0;
        // A lock taken during the fade holds too.
        if (!isRaycastLocked) frontPanelBackGround->raycastTarget = HandIndicatorManager::Instance()->isRaycastLocked;
    });
}

void UIManager::FadeInLevelTransitionPanel() { LevelTransitionPanel::Instance()->FadePanelIn(); }

void UIManager::FadeOutLevelTransitionPanel() { LevelTransitionPanel::Instance()->FadePanelOut(); }

void UIManager::HideUIForFirstRaceLevel() {
    for (const auto& element : hideRaceUIs) {
        // An element without a group gets one here, for hiding works through it.
        if (element) element->GetOrAdd<CanvasGroup>().SetShown(false);
    }
    if (const auto bar = RaceNavigationBar::Instance()) bar->HideNavigationBar();
}

void UIManager::DebugOpenLevelFinishPanelEndChaprer() {
    const auto game = GameManager::Instance();
    game->hooks.markChapterFinished(game->IsRaceGameMode());
    // The hook runs first, so the chapter's mark precedes whatever the success sets off.
    game->SuccessLevel(0, true);
}

}  // namespace qs
