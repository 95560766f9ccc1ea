#pragma once

namespace qs {

/// Names the era and its goal for so long, while the camera flies down the road and the interface is hidden.
void ShowFlyOverTitle(float seconds);

}  // namespace qs
