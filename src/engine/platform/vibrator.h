#pragma once

#include <memory>

namespace qs {

/// The device's vibration motor, as `Slot<Vibrator>()`. Until one is open, or when there is none, pulses are only
/// counted.
class Vibrator {
public:
    void OpenDevice();
    /// `strength` goes from 0 to 1.
    void Pulse(float strength, int milliseconds);
    int PulseCount() const { return pulseCount_; }

private:
    std::shared_ptr<void> device_;
    int pulseCount_ = 0;
};

}  // namespace qs
