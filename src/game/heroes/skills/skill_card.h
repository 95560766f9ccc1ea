#pragma once

#include <optional>

#include "engine/scene/node.h"
#include "game/core/config/skill_data.h"
#include "game/heroes/skills/skill_card_layout.h"

namespace qs {

class Button;

/// Shows one skill, anywhere in the game. Shown by one of the applying calls, it also takes effect.
class SkillCard : public Component {
public:
    /// At scale 1, in canvas units.
    static constexpr Vec2 Size{228, 300};

    explicit SkillCard(const SkillCardView& view) : view_(view) {}

    /// Has `OnItemClicked` in its `onClickBound`.
    Ref<Button> button;
    /// None while it has only been face down.
    std::optional<SkillData> skillData;
    SkillRarity rarityLevel{};

    /// Applies the skill, and rolls its icon into view.
    void Initialize(const SkillData& skill);
    /// Applies the skill without the roll.
    void InitializeWithoutPopulating(const SkillData& skill);
    /// Only shows the skill, whatever the flag says; locked if its era has not come.
    void Initialize(const SkillData& skill, bool dontApply);
    /// Shows the back of that rarity, and grows to its size.
    void InitializeLocked(SkillRarity rarity);

    /// Turns it face up, with its name waiting for the end of the roll.
    void ShowSkillCard();
    void HideSkillCard();
    void MarkAsLocked();
    void ShowHeroLabel();
    void HideHeroLabel();
    /// Enlarges the name, on one line above the picture, for a card that is shown at less than half its size.
    void EnlargeName();
    void SetCardActive(bool isActive) { view_.deactiveSection->SetActive(!isActive); }
    void SetSelectFrameActive(bool isActive) { view_.selectFrame->SetActive(isActive); }

    /// Says what the skill does, or when it unlocks.
    void OnItemClicked();

private:
    void ShowFace(const SkillData& skill);
    void ShowRarity(SkillRarity rarity);
    bool IsUnlocked() const;
    Task Reveal();
    Task RollIcons();

    SkillCardView view_;
};

/// A blank card on a new child of `parent`.
SkillCard& BuildSkillCard(Node& parent);

}  // namespace qs
