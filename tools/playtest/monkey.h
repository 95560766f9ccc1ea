#pragma once

namespace qs {

class Driver;

/// Taps and drags at random for that long, mostly on what can be tapped. Fails when the game stops answering touches.
void RunMonkey(Driver& driver, double seconds);

}  // namespace qs
