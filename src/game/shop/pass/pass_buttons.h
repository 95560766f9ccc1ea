#pragma once

#include "game/core/mono_singleton.h"
#include "game/shop/pass/pass_layout.h"

namespace qs {

/// Whether the pass shows on the pre-run screen: outside a race, from a level into the era that opens it.
bool ArePassButtonsShown();

/// Opens the pass on its rewards, with the count of what can be claimed there and among the quests.
class BattlePassPanelOpenButton : public MonoSingleton<BattlePassPanelOpenButton> {
public:
    explicit BattlePassPanelOpenButton(const PassButtonsView& view) : view_(view) {}

    Ref<kit::TileButton> OpenButton() const { return view_.passButton; }
    void HandleExclamation();
    void HandleOnButtonClick();

private:
    void Start() override;
    void ShowQuestCompletedLabelIfThereAreCompletedQuests();

    PassButtonsView view_;
};

/// Opens the pass on its quests, with the count of those that can be claimed.
class QuestsPanelButton final : public Component {
public:
    explicit QuestsPanelButton(const PassButtonsView& view) : view_(view) {}

    void HandleExclamation();
    void HandleOnButtonClick();

private:
    void Start() override;

    PassButtonsView view_;
};

void BuildPassButtons(Node& layer);

}  // namespace qs
