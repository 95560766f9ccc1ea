#pragma once

#include <functional>

namespace qs {

/// The vibration motor, reached through `Slot<HapticDevice>()`. Without one, pulses are only counted.
struct HapticDevice {
    int pulses = 0;
    std::function<void(float strength, float seconds)> output;

    /// `strength` runs from 0 to 1.
    void Pulse(float strength, float seconds) {
        ++pulses;
        if (output) output(strength, seconds);
    }
};

}  // namespace qs
