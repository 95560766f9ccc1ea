#pragma once

#include <vector>

#include "game/ui/kit/panels.h"

namespace qs {

class ScrollView;
class TalentLabel;
class TalentQueue;

/// The two queues above the talent tree, or before the talents' era a padlock. Its node also holds the popups.
class TalentsPage final : public Component {
public:
    kit::PanelView page;
    Ref<Node> unlockedSection;
    Ref<Node> lockedSection;
    std::vector<Ref<TalentQueue>> queues;
    Ref<ScrollView> talentsScrollRect;
    /// One for each talent, in the table's order.
    std::vector<Ref<TalentLabel>> talentLabels;

    void Open();
    void Close();
    void Refresh();

private:
    void UpdateCountdowns();
};

TalentsPage& BuildTalentsPage(Node& layer);

}  // namespace qs
