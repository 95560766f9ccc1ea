#pragma once

namespace qs {

namespace kit {
struct PanelView;
}

// How the upgrade popups come and go. A closed one's window is inactive, so that it costs nothing.

void ZoomIn(const kit::PanelView& panel);
void ZoomOut(const kit::PanelView& panel);

}  // namespace qs
