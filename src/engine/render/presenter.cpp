/*
 * Sends frames to the driver and decides when each is shown. At most one sent frame waits at a
 * time, held as its input picture.
 */
#include "engine/render/presenter.h"

#include <chrono>
#include <utility>

#include "engine/platform/window.h"
#include "engine/ui/input.h"

namespace qs {

RenderStats Presenter::Draw(bool nextIsDue) {
    const glm::ivec2 size = window_.PixelSize();
    renderer_.Prepare(size.x, size.y);
    const Input::Picture picture = Input::CurrentPicture();
    const auto showing = std::chrono::steady_clock::now();
    // Must come before Send, which draws into the same window framebuffer.
    ShowWaiting();
    const std::chrono::duration<double, std::milli> waited = std::chrono::steady_clock::now() - showing;
    RenderStats stats = renderer_.Send();
    stats.waitedMs = waited.count();
    waiting_ = picture;
    // Not part of the waiting time measured above.
    if (!nextIsDue) ShowWaiting();
    return stats;
}

void Presenter::ShowWaiting() {
    if (waiting_) window_.Present(*std::exchange(waiting_, std::nullopt));
}

}  // namespace qs
