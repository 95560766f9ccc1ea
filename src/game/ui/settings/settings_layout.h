#pragma once

#include "game/ui/kit/panels.h"

namespace qs {

struct SettingsView {
    kit::PanelView popup;
    Ref<Toggle> sound;
    Ref<Toggle> haptics;
    Ref<Dropdown> quality;
    Ref<Button> privacy;
    Ref<Button> help;
};

SettingsView BuildSettingsView(Node& layer);

/// Adds the settings panel, and its button to the pre-run screen.
void BuildSettings(Node& root);

}  // namespace qs
