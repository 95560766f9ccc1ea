#pragma once

#include <vector>

#include "game/ui/kit/panels.h"

namespace qs {

class MonthlyCardButton;
class RaidLabel;
class ScrollView;

/// The page of the Raids tab: a list of raids and a list of challenges, of which one shows.
class RaidsPage final : public Component {
public:
    kit::PanelView panel;
    // Before and from the era that opens the hub.
    Ref<Node> lockedSection;
    Ref<Node> unlockedSection;
    Ref<ScrollView> raidsSection;
    Ref<ScrollView> challengesSection;
    Ref<Button> fundButton;
    Ref<MonthlyCardButton> cardShortcut;
    std::vector<Ref<RaidLabel>> raidLabels;

    /// Both lists return to their top.
    void ShowSection(bool challenges) const;
};

RaidsPage& BuildRaidsPage(Node& layer);

}  // namespace qs
