#pragma once

namespace qs {

/// Makes Escape, and a phone's back key, tap the way back that is in front: the close button of the topmost panel or
/// popup, or the catcher of a screen that closes with a tap anywhere, such as the rewards'. Where there is none, the
/// key does nothing.
void InstallBackKey();

}  // namespace qs
