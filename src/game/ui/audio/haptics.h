#pragma once

/// Vibration patterns. They play only while the player has vibration on.
namespace qs::Haptics {

void Success();
void Light();
void Medium();
void Heavy();
void Soft();

}  // namespace qs::Haptics
