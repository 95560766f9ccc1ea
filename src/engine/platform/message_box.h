#pragma once

#include <string>

namespace qs {

/// Shows a box with the text and one button, and waits until the player closes it. It needs no window of the game's.
/// False where there is no display to show it on, or the system cannot show one.
bool ShowMessageBox(const std::string& title, const std::string& text);

}  // namespace qs
