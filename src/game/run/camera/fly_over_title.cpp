/*
 * Puts the era's name and a line about the wall at the top of the canvas, fades them in and out
 * and then destroys them; without a current era it shows nothing.
 */
#include "game/run/camera/fly_over_title.h"

#include "engine/tween/tween.h"
#include "game/run/levels/run_progress.h"
#include "game/ui/kit/kit.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {

void ShowFlyOverTitle(float seconds) {
    constexpr float FadeSeconds = 0.5f;
    // At first the portal is in view, with the name of the next era.
    constexpr float PortalSeconds = 1;
    const ChapterData* era = CurrentEra();
    if (!era) return;

    Node& title = kit::Area(UIManager::Instance()->canvas, "FlyOverTitle", At::TopStrip(200, 70, 20, 20));
    title.SetAsFirstSibling();
    kit::Label(title, era->chapterName, 84, At::TopStrip(110)).color = Theme::Yellow;
    kit::Label(title, "Break through the wall at the end of the road", 32, At::TopStrip(48, 110));
    auto& group = title.Add<CanvasGroup>();
    group.SetShown(false);
    Tween::Fade(group, 1, FadeSeconds).SetDelay(PortalSeconds);
    // With 8 seconds the title fades in from 1 to 1.5, starts fading out at 7.5 and is gone at 8.
    Tween::Delay(group, seconds - FadeSeconds, [&group] { Tween::Fade(group, 0, FadeSeconds); });
    title.DestroyAfter(seconds);
}

}  // namespace qs
