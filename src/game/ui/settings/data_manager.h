#pragma once

/// The player's stored settings.
namespace qs::DataManager {

bool GetAudio();
void SetAudio(bool isOn);
bool GetVibration();
void SetVibration(bool isOn);
/// From 1 to 3.
int GetQualityLevel();
void SetQualityLevel(int level);

}  // namespace qs::DataManager
