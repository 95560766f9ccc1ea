#pragma once

#include "game/core/game_mode.h"
#include "game/core/mono_singleton.h"
#include "game/run/finish/level_finish_panel_settings.h"

namespace qs {

class Button;
class Image;
class RewardsMultiplierButton;
class Text;
class UiParticles;

/// The parts of the finish panel that change from case to case.
struct LevelFinishPanelView {
    Ref<Node> swordL;
    Ref<Node> swordR;
    Ref<Node> middlCrossSwords;
    Ref<Image> headerBackground;
    Ref<Text> levelCompletedText;
    Ref<UiParticles> confetti;
    Ref<Node> progressionSection;
    Ref<RewardsMultiplierButton> rewardsMultiplierButton;
    Ref<Button> noThanksButton;
    Ref<Button> continueButton;
    Ref<Button> rertyButton;
    Ref<Node> recommendationsArea;
};

/// The panel that closes every level, won or lost.
class UILevelFinishPanel : public MonoSingleton<UILevelFinishPanel> {
public:
    LevelFinishPanelSettings levelFinishPanelSettings;
    LevelFinishPanelView view;

    void SetLevelFinishPanelSettings(LevelFinishPanelSettings settings) {
        levelFinishPanelSettings = std::move(settings);
    }
    void AnimatePanel();
    /// A raid's panel only offers to go again.
    void DressForRaid(GameMode mode);
    /// Takes no more taps: one way out of the level has been chosen.
    void Lock() const;

private:
    void Awake() override;
    void HandleOnOpening(bool isChapterCompleted);
    void Continue();
    void Retry();
    Task CrossSwords();
    void ShowButtons();

    bool isLevelLost_ = false;
};

}  // namespace qs
