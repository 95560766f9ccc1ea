/*
 * Counts the launch at once but reads `failing` a frame later, so a change made in between still
 * decides the outcome.
 */
#include "services/review/review_prompt.h"

#include "engine/async/wait.h"

namespace qs {
namespace {

Task Show(Ref<ReviewPrompt> prompt, Callback<bool> done) {
    co_await NextFrame();
    if (!prompt->failing) prompt->OnShow.Invoke();
    done(!prompt->failing);
}

}  // namespace

void ReviewPrompt::Launch(Callback<bool> done) {
    ++launches;
    StartTask(this, Show(this, std::move(done)));
}

}  // namespace qs
