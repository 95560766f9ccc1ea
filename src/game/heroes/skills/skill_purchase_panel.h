#pragma once

#include <optional>
#include <vector>

#include "game/core/config/skill_data.h"
#include "game/core/mono_singleton.h"

namespace qs {

class CanvasGroup;
class Image;
class SkillCard;

struct SkillPurchasePanelView {
    Ref<Node> layer;
    Ref<CanvasGroup> canvasGroup;
    Ref<Image> skillRevealBackgroundImage;
    /// The cards drawn in the current area.
    Ref<Node> row;
    /// The column at the screen's left edge; it stays when the panel fades.
    Ref<Node> stack;
};

/// The cards of a run: the pool that they are drawn from, the row in which they are revealed, and the stack of those
/// that have been applied.
class SkillPurchasePanel : public MonoSingleton<SkillPurchasePanel> {
public:
    explicit SkillPurchasePanel(const SkillPurchasePanelView& view) : view_(view) {}

    /// What can still be drawn in this level.
    std::vector<SkillData> skillDataList;
    std::vector<Ref<SkillCard>> skillCards;
    std::vector<Ref<SkillCard>> skillCardStack;
    /// For the developer tools.
    std::vector<SkillData> debugSkills;
    /// Areas entered in this level.
    int openCount = 0;

    void OpenPanel();
    /// Adds a face-down card of the lowest rarity to the row.
    void AddSkill();
    void UpgradeLastSkill();
    /// Turns the row over, applies it, moves it to the stack and closes the panel.
    void RevealSkills() { StartRoutine(Reveal()); }
    void ClosePanel();

    /// One draw from the pool.
    std::optional<SkillData> GetSkillData(SkillRarity rarityLevel);
    void AddSkills(const std::vector<SkillData>& skills);
    /// Applies a card for free, and puts it on the stack.
    void SpawnSkillCardFromHero(const SkillData& skill);
    /// Deals the panel's `debugSkills`, for testers; nothing in the game calls it.
    void DebugSkills();

private:
    void Start() override;
    Task Reveal();
    void ArrangeRow();
    void ShowRarity(SkillCard& card, SkillRarity rarity);
    /// Whether there was a skill for it.
    bool TurnOver(SkillCard& card);
    void MoveToStack(const std::vector<Ref<SkillCard>>& cards);

    SkillPurchasePanelView view_;
    /// The rays and descriptions that go with the revealed row.
    std::vector<Ref<Node>> trimmings_;
};

void BuildSkillPurchasePanel(Node& root);

}  // namespace qs
