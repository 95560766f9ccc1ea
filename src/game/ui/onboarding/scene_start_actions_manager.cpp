/*
 * Runs the start of a scene as a loop: launch a tutorial that is due, wait for
 * `OnOnboardingCompleted`, look again, and raise `OnPopupsDue` once none is left. Completions must
 * be loaded before the first look.
 */
#include "game/ui/onboarding/scene_start_actions_manager.h"

#include "game/core/events/app_events.h"
#include "game/core/events/events.h"
#include "game/core/events/progression_events.h"
#include "game/core/flow/level_manager.h"
#include "game/ui/onboarding/onboarding_manager.h"

namespace qs {

void SceneStartActionsManager::Init() {
    constexpr auto RunQueue = &SceneStartActionsManager::YieldAvaiableActionFromQueue;
    OnboardingManager::Instance()->LoadOnboardingData();
    // Before the queue first runs, as a tutorial with nothing left to teach ends at once.
    TheEvents<AppEvents>().OnOnboardingCompleted.Add(this, RunQueue);
    // Before any level has been played, the first look waits until the chapter's unlock sequence
    // has finished.
    if (LevelManager::Instance()->GetWorldPlayedLevelCount() == 0) {
        TheEvents<ProgressionEvents>().OnChapterUnlocksSequenceFinished.Add(this, RunQueue);
    } else {
        YieldAvaiableActionFromQueue();
    }
}

void SceneStartActionsManager::YieldAvaiableActionFromQueue() {
    const auto onboarding = OnboardingManager::Instance();
    // Popups wait while a tutorial is due; its completion event leads back here.
    if (onboarding->AreAnyOnboardingsAvailable()) {
        onboarding->LaunchFirstAvailableOnboarding();
    } else {
        AddPopupsToQueue();
    }
}

void SceneStartActionsManager::AddPopupsToQueue() { OnPopupsDue.Invoke(); }

}  // namespace qs
