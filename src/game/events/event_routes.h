#pragma once

namespace qs::EventRoutes {

// Where the events' go buttons lead, by the tab bar.

enum Tab { Shop = 0, Crew = 1, Gear = 3, Events = 4 };
enum CrewSubTab { Heroes = 0, Pets = 1, Mounts = 2 };
enum GearSubTab { GearItems = 0, Artifacts = 2 };
enum EventsSubTab { Raids = 0, Challenges = 1 };

/// Selects the tab, then its sub tab; false when that sub tab is not there. With `showBar`, the bar slides in first.
bool TryOpenViaNavigation(int tabIndex, int subTabIndex, bool showBar = false);
/// As `TryOpenViaNavigation`; where the bar does not show that sub tab, its page opens the sub tab's panel as the sub
/// tab would.
void OpenSubPage(int tabIndex, int subTabIndex, bool showBar = false);

template <class Panel, class... Args>
void OpenIfPresent(Args... args) {
    if (const auto panel = Panel::Instance()) panel->OpenPanel(args...);
}

}  // namespace qs::EventRoutes
