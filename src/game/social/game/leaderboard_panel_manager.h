#pragma once

#include "game/core/mono_singleton.h"
#include "game/ui/navigation/locked_page.h"

namespace qs {

/// Shows the race's leaderboard.
// TODO(social/game): the panel.
class LeaderboardPanelManager : public MonoSingleton<LeaderboardPanelManager> {
public:
    void OpenPanel() { LockedPage::Show(*this, "Ranking", "trophy"); }
    void ClosePanel() { LockedPage::Hide(*this); }
};

}  // namespace qs
