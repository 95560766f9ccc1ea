/*
 * Opens the first haptic device that SDL lists and plays rumbles on it, counting each pulse
 * whether or not one is open.
 */
#include "engine/platform/vibrator.h"

#include <SDL.h>

namespace qs {

void Vibrator::OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() == 0) return;
    SDL_Haptic* const haptic = SDL_HapticOpen(0);
    if (!haptic) return;
    device_ = std::shared_ptr<SDL_Haptic>(haptic, SDL_HapticClose);
    // Dropping the last owner closes a device that cannot rumble, and Pulse then only counts.
    if (SDL_HapticRumbleInit(haptic) != 0) device_.reset();
}

void Vibrator::Pulse(float strength, int milliseconds) {
    ++pulseCount_;
    if (device_)
        SDL_HapticRumblePlay(static_cast<SDL_Haptic*>(device_.get()), strength, static_cast<Uint32>(milliseconds));
}

}  // namespace qs
