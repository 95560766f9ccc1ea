#pragma once

#include "engine/ui/scroll_view.h"
#include "game/ui/kit/panels.h"

namespace qs {

class DefaultSkillBox;
class HeroPreview;
class ScrollSkillManager;
struct HeroData;

/// An equip slot: the hero in it, over what a press does with the selected hero.
struct SlotButtonView {
    Ref<kit::TileButton> button;
    Ref<Image> heroImage;
    Ref<Text> heroText;
    Ref<Node> unlockedLook;
    /// Only the second slot has one.
    Ref<Node> lockedLook;

    /// `hero` is null for an empty slot.
    void Show(const HeroData* hero, bool canEquip) const;
};

struct HeroPageView {
    kit::PanelView page;
    Ref<Node> lockedSection;
    Ref<Node> unlockedSection;
    /// Shown with a selected hero, and without one.
    Ref<Node> activeOnboardPanel;
    Ref<Node> deactiveOnboardPanel;

    Ref<HeroPreview> preview;
    Ref<DefaultSkillBox> defaultSkill;
    Ref<ScrollSkillManager> track;
    SlotButtonView firstSlot;
    SlotButtonView secondSlot;
    Ref<kit::TileButton> perkButton;
    Ref<ExclamationMark> perkButtonExclamationMark;

    // At most one of these four shows.
    Ref<kit::TileButton> upgradeButton;
    Ref<kit::TileButton> heroUnlockButton;
    Ref<kit::TileButton> buyButton;
    Ref<Text> unlockFirstlyTMP;

    Ref<ScrollView> heroCardsScrollRect;
};

/// `lockedReason` tells a player who comes too early when the heroes arrive.
HeroPageView BuildHeroPage(Node& layer, const std::string& lockedReason);

}  // namespace qs
