#pragma once

#include <functional>

namespace qs {

class Driver;

/// Taps and drags at random for that long, mostly on what can be tapped. Fails when nothing takes a tap any more, or
/// when it has not seen the pre-run screen for minutes and the bot cannot find the way there either.
void RunMonkey(Driver& driver, double seconds);

/// Taps its way through the menus for that long, starting a level only when nothing else is left. `watch` is called
/// after every tap.
void Browse(Driver& driver, double seconds, const std::function<void()>& watch = {});

}  // namespace qs
