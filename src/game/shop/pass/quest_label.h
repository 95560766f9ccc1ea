#pragma once

#include "game/shop/pass/pass_layout.h"
#include "game/shop/pass/pass_rules.h"

namespace qs {

/// One quest of the pass, on the pass's page or on the tracked quests' panel. It shows what the pass's record holds,
/// so a claim made on either panel reads as claimed on both.
class QuestLabel final : public Component {
public:
    QuestLabel(const QuestLabelView& view, bool isOnTrackedQuestsPanel);

    void Init(QuestSlot slot);
    /// Redraws it from the pass's record.
    void Refresh();
    QuestSlot Slot() const { return slot_; }
    QuestState State() const;
    Ref<kit::TileButton> ActionButton() const { return view_.actionButton; }

    /// Claims a completed quest, or follows or leaves a seasonal one that is under way.
    void HandleButtonAction();
    void WatchRewardedForReroll();

private:
    void RerollQuest();

    QuestLabelView view_;
    QuestSlot slot_;
    bool isOnTrackedQuestsPanel_ = false;
};

QuestLabel& BuildQuestLabel(Node& list, bool isOnTrackedQuestsPanel);

}  // namespace qs
