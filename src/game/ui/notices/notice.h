#pragma once

#include <string>

#include "game/ui/kit/panels.h"

namespace qs {

/// A message that only needs to be acknowledged.
struct Notice {
    std::string title;
    Color color;
    Sprite icon;
    std::string text;
    std::string buttonText = "OK";
};

/// Opens it over everything else but a notice about the save, the guides of a tutorial too, also those that open after
/// it. Returns its root, which goes once it has closed.
Node& ShowNotice(const Notice& notice, Callback<> onClosed = {});

/// Shows a popup that was built for one showing: its close button fades it out and destroys it.
void ShowOnce(const kit::PanelView& popup, Callback<> onClosed = {});

}  // namespace qs
