/*
 * Guides the player through the first prestige and the first upgrade. Init chooses the stage from
 * the saved prestige level: at 0 it hardens the wall and, once a prestige is due, leads the hand
 * to it; at 1 it waits for the celebration to end and then leads to the first upgrade. No progress
 * of its own is stored, because the prestige level and the upgrade's level tell where the player
 * stands. PrestigeManager and its upgrade list must exist before Init runs.
 */
#include "game/progression/prestige/prestige_tutorial.h"

#include "engine/async/wait.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/events/app_events.h"
#include "game/core/events/events.h"
#include "game/core/events/progression_events.h"
#include "game/core/game_mode.h"
#include "game/progression/eras/chapter_manager.h"
#include "game/progression/prestige/prestige_layout.h"
#include "game/progression/prestige/prestige_manager.h"
#include "game/progression/prestige/prestige_panel_button.h"
#include "game/progression/upgrades/special_upgrades_prompt_panel.h"
#include "game/progression/upgrades/upgrade_list.h"
#include "game/run/wall/level_end.h"
#include "game/ui/guidance/dialogue_manager.h"
#include "game/ui/guidance/hand_indicator_manager.h"

namespace qs {
namespace {

constexpr int IntroductionDialogue = 0;
constexpr int PrestigeDialogue = 4;
constexpr int HardWallDialogue = 5;
constexpr int TutorialEraIndex = 1;
/// By the levels that remain until the prestige, from 1.
constexpr float WallHardness[] = {2.5f, 1.5f, 1.3f};
/// Time for a panel to settle before the hand moves on.
constexpr float StepPause = 0.65f;

/// Points at a button, and lifts `held` above the dimmer.
void PointAt(Button& button, Node& held) { HandIndicatorManager::Instance()->CreateHandIndicator({}, button, held); }

// This waits for the panel to be open and does not release the raycast lock itself; the LeadTo
// step that follows does so after its click.
Task LeadToPanel() {
    const PrestigePanelButton& side = PrestigeManager::Instance()->OpenButton();
    HandIndicatorManager::Instance()->LockRaycastTarget();
    PointAt(*side.button, side.node());
    co_await Until([] { return PrestigeManager::Instance()->IsPanelOpen(); });
}

/// Nothing else can be tapped meanwhile.
Task LeadTo(Ref<Button> button, Ref<Node> held = {}) {
    // The lock comes before the pause, so that it also covers the time in which the panel settles.
    HandIndicatorManager::Instance()->LockRaycastTarget();
    co_await Seconds(StepPause);
    PointAt(*button, held ? *held : button->node());
    co_await Clicked(button);
    HandIndicatorManager::Instance()->UnlockRaycastTarget();
}

}  // namespace

void PrestigeTutorial::Init() {
    const PrestigeManager& prestige = *PrestigeManager::Instance();
    // A raid takes no taps on the pre-run screen.
    if (!UsesMainChapterProgression(CurrentGameMode())) return;
    // In a race the tutorial runs in whatever era is current, and without the introduction.
    if (!InRaceMode()) {
        if (ChapterManager::Instance()->CurrentChapterIndex() != TutorialEraIndex) return;
        TheEvents<ProgressionEvents>().OnChapterUnlocksSequenceFinished.Add(
            this, [] { DialogueManager::Instance()->StartDialogue(IntroductionDialogue); });
    }

    const auto& upgrades = prestige.View().list->Buttons();
    if (prestige.prestigeLevel == 0) {
        HardenWall(prestige.GetRemainingLevelsCountForPrestige());
        if (prestige.IsPrestigeAvailable()) StartTask(this, OnBoardPrestige());
    } else if (prestige.prestigeLevel == 1 && !upgrades.empty() && upgrades.front()->upgradeLevel == 0) {
        // An upgrade still at level 0 means that the first purchase is yet to be made. The hand
        // waits for the event so that it does not point underneath the celebration.
        TheEvents<ProgressionEvents>().OnPrestigeUnlocksSequenceFinished.Add(
            this, [this] { StartTask(this, OnBoardPrestigeUpgrade()); });
    }
}

void PrestigeTutorial::HardenWall(int remainingLevels) {
    // Three remaining levels give 1.3, two give 1.5 and one gives 2.5. With none left, or with
    // four or more, the multiplier stays as it was.
    if (remainingLevels < 1 || remainingLevels > Count(WallHardness)) return;
    LevelEnd::Instance()->levelEndAdditionalMultiplier = WallHardness[remainingLevels - 1];
    // The dialogue about the wall belongs to one step only, and it waits until the game has been
    // initialized.
    if (remainingLevels != 2) return;
    TheEvents<AppEvents>().OnGameInitialized.Add(this,
                                                 [] { DialogueManager::Instance()->StartDialogue(HardWallDialogue); });
}

Task PrestigeTutorial::OnBoardPrestige() {
    // Init runs before the wall is set up, so the dialogue and the hand begin a frame later.
    co_await NextFrame();
    co_await DialogueManager::Instance()->Play(PrestigeDialogue);
    co_await LeadToPanel();
    co_await LeadTo(PrestigeManager::Instance()->View().makePrestigeButton);
    co_await LeadTo(PrestigeManager::Instance()->View().presigeConfirmationButton);
}

Task PrestigeTutorial::OnBoardPrestigeUpgrade() {
    // PrestigeTierUnlocksPanel can raise the same event, which would start this guide a second
    // time.
    TheEvents<ProgressionEvents>().OnPrestigeUnlocksSequenceFinished.RemoveAll(this);
    const Ref<SpecialUpgradesPanelButton> upgrade = PrestigeManager::Instance()->View().list->Buttons().front();
    // Tops the balance up to the price so that the purchase the hand leads to can be paid: a price
    // of 5 with 3 tokens adds 2, and a sufficient balance adds nothing.
    const int missing =
        upgrade->GetPrice() - CurrencyManager::Instance()->GetCurrencyCount(CurrencyType::PrestigeToken);
    if (missing > 0)
        CurrencyManager::Instance()->AddCurrency(CurrencyType::PrestigeToken, missing, "prestige_onboarding_adjustmet");

    co_await LeadToPanel();
    // The whole upgrade entry is lifted above the dimmer, not just its button, so that the player
    // sees what is being bought.
    co_await LeadTo(upgrade->GetButton(), upgrade->node());
    co_await LeadTo(SpecialUpgradesPromptPanel::Instance()->View().upgradeButton);
}

}  // namespace qs
