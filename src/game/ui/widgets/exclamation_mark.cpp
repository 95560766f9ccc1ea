/*
 * Switches the badge between hidden, a pulsing mark and a pulsing number. The numbered overload
 * runs the plain one first, which starts the pulse, and then swaps the active child.
 */
#include "game/ui/widgets/exclamation_mark.h"

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace qs {

void ExclamationMark::ToggleExlamation(bool state) {
    // An endless pulse from an earlier call has to end before the scale is set.
    Tween::KillAll(node());
    node().SetScale(state ? 1 : 0);
    if (!state) return;
    Tween::PunchScale(this, 0.12f, 1, 0, 0).SetLoops(Forever);
    exclamationImage->node().SetActive(true);
    numberText->node().SetActive(false);
}

void ExclamationMark::ToggleExlamation(bool state, int number) {
    ToggleExlamation(state);
    if (!state) return;
    exclamationImage->node().SetActive(false);
    numberText->node().SetActive(true);
    numberText->SetText(std::to_string(number));
}

}  // namespace qs
