#pragma once

#include <vector>

#include "engine/base/event.h"
#include "game/core/mono_singleton.h"

namespace qs {

class Button;
class Canvas;
class CanvasGroup;
class Image;
class Text;

/// Owns the layers of the screen, and changes between the pre-run, the in-run and the finish screen.
class UIManager : public MonoSingleton<UIManager> {
public:
    // The layers, from the bottom up. Each fills the screen; features build their nodes into them.

    Ref<Node> preGamePanel;  ///< Fades out at the tap.
    Ref<Node> gamePanel;     ///< Fades in at the tap.
    Ref<Node> successPanel;  ///< The finish screen, of a lost level too.
    Ref<Node> panelsPanel;   ///< Pages and panels. Its canvases are switched off at the tap.
    Ref<Node> navigationPanel;
    Ref<Node> constantPanel;  ///< Always seen: the currency bar.
    Ref<Node> popupPanel;     ///< Whatever may open at any time, also after the run.
    Ref<Node> UISpacePanel;   ///< Effects.
    Ref<Node> frontPanel;     ///< The dimmer, and what a tutorial lifts above it.
    Ref<Node> overlayPanel;   ///< Takes touches even while the dimmer is locked: rewards, dialogues, toasts, ads.
    Ref<Node> levelTransitionPanel;

    /// Columns at the sides of the pre-run screen. They stack their active children, from the top.
    Ref<Node> leftPreGameStack;
    Ref<Node> rightPreGameStack;

    Ref<Canvas> canvas;
    /// Fades everything but the transition.
    Ref<CanvasGroup> uiCanvasGroup;
    Ref<Text> levelText;
    Ref<Image> frontPanelBackGround;
    /// Shades behind the top of the screen, tinted to suit the sky.
    std::vector<Ref<Image>> topRamps;

    // Features set or add to these as they build.

    Ref<Button> continueButton;
    std::vector<Ref<CanvasGroup>> successPanelPages;
    /// Roots whose tweens are completed at the tap.
    std::vector<Ref<Node>> killTweenTransforms;
    /// Hidden on the first level of a race.
    std::vector<Ref<Node>> hideRaceUIs;

    void Init();

    /// Raised as the finish screen is asked to open, with whether an era was completed; its panel sets itself up.
    Event<bool> OnLevelFinishPanelOpening;

    /// Success and failure open the same screen.
    void OpenLevelFinishPanel(float delay, bool isChapterCompleted = false);
    /// Fails the level at once. Nothing in the game calls it: a run that fails calls `GameManager::FailLevel`.
    void OpenFailPanel();
    /// Fades one page of the finish screen in and the others out.
    /// Nothing in the game calls it yet; tests do.
    void OpenSuccessPanelPage(int pageIndex, float delay);
    /// Pops up a badge on the finish screen that counts up to the distance.
    /// Nothing in the game calls it yet, as no best is kept; tests do.
    void LaunchNewBestAnimation(float highScore);

    /// While `isRaycastLocked`, whether the dimmer takes touches is left as it is.
    void FadeInFrontPanel(float fadeAmount, bool isRaycastLocked);
    void FadeOutFrontPanel(float fadeAmount, bool isRaycastLocked);

    /// Nothing in the game calls it yet.
    void FadeInLevelTransitionPanel();
    void FadeOutLevelTransitionPanel();

    // For the developer tools.
    /// Nothing in the game calls it.
    void DebugOpenLevelFinishPanel() { OpenLevelFinishPanel(0); }
    /// For developers, as the one above, with the era finished. Nothing in the game calls it.
    void DebugOpenLevelFinishPanelEndChaprer();

private:
    void HandleOnLevelStarted();
    Task RetirePreGamePanel();
    Task RepositionChapterText();
    Task ShowFinishScreen(float delay);
    void ShowFinishPage(int pageIndex);
    void HideUIForFirstRaceLevel();
};

}  // namespace qs
