/*
 * Launches the review prompt when the component starts on level 5, unless Prefs already holds the
 * mark of an earlier showing.
 */
#include "game/core/analytics/rate_us_manager.h"

#include "engine/storage/prefs.h"
#include "game/core/flow/level_manager.h"
#include "services/review/review_prompt.h"

namespace qs {
namespace {

constexpr const char* ReviewRequestedKey = "ReviewRequested";
constexpr int ReviewLevel = 5;

void SaveReviewState(bool shown) {
    // A prompt that was not shown leaves no mark, so a later start on that level asks again.
    if (!shown) return;
    Prefs::SetInt(ReviewRequestedKey, 1);
    Prefs::Flush();
}

}  // namespace

void RateUsManager::Start() {
    if (LevelManager::Instance()->levelNo != ReviewLevel || Prefs::GetInt(ReviewRequestedKey) == 1) return;
    Slot<ReviewPrompt>().Launch({this, &SaveReviewState});
}

}  // namespace qs
