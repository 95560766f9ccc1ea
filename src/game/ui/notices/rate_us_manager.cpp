/*
 * Launches the review prompt when the scene starts at ReviewLevel and no earlier prompt is on
 * record. The prompt answers through two callbacks: one shows the thank-you notice, the other
 * records that the request was shown.
 */
#include "game/ui/notices/rate_us_manager.h"

#include "engine/storage/prefs.h"
#include "game/core/flow/level_manager.h"
#include "game/persistence/saved_keys.h"
#include "game/ui/notices/notice.h"
#include "services/review/review_prompt.h"

namespace qs {
namespace {

constexpr const char* ReviewRequestedKey = "ReviewRequested";
constexpr int ReviewLevel = 5;

void ShowReviewPage() {
    ShowNotice(
        {"Having Fun?", Theme::Gold, "star",
         "Thank you for playing Quillstone! If you like it, leave a review where you found it, or tell a friend.",
         "Keep Playing"});
}

void SaveReviewState(bool shown) {
    // A prompt that was not shown leaves no record, so a later start at that level tries again.
    if (!shown) return;
    Prefs::SetInt(ReviewRequestedKey, 1);
    Prefs::Flush();
}

}  // namespace

void RateUsManager::Start() {
    if (LevelManager::Instance()->levelNo != ReviewLevel || Prefs::GetInt(ReviewRequestedKey) == 1) return;
    auto& prompt = Slot<ReviewPrompt>();
    // The handler is in place before Launch, so it is not missed if the prompt shows at once.
    prompt.OnShow.Add(this, &ShowReviewPage);
    prompt.Launch({this, &SaveReviewState});
}

namespace {

const SavedKey SavedKeys[] = {
    SavedKey::Carried({"ReviewRequested", ReviewRequestedKey, 0, CloudWritePolicy::ExistingOnly})};

}  // namespace

}  // namespace qs
