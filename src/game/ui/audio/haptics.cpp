/*
 * Each pattern is a single pulse with its own strength and length. `Pulse` reads the player's
 * setting every time, so a change counts from the next pulse on.
 */
#include "game/ui/audio/haptics.h"

#include "engine/base/context.h"
#include "engine/platform/vibrator.h"
#include "game/ui/settings/data_manager.h"

namespace qs::Haptics {
namespace {

void Pulse(float strength, int milliseconds) {
    if (DataManager::GetVibration()) Slot<Vibrator>().Pulse(strength, milliseconds);
}

}  // namespace

void Success() { Pulse(0.7f, 160); }

void Light() { Pulse(0.25f, 30); }

void Medium() { Pulse(0.5f, 60); }

void Heavy() { Pulse(1, 110); }

void Soft() { Pulse(0.15f, 90); }

}  // namespace qs::Haptics
