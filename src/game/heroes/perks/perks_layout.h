#pragma once

#include <vector>

#include "game/ui/kit/panels.h"

namespace qs {

class SkillCard;

struct PerksTabView {
    Ref<kit::TileButton> button;
    Ref<Image> iconImage;
    Ref<Node> lockedObj;
    Ref<Text> needLevelTMP;
    /// Holds the cards of this tab.
    Ref<Node> content;

    void SetSelected(bool isSelected) const;
    /// Shows the icon, or a padlock while the hero's level is too low.
    void ShowAccess(const Sprite& icon, int shownLevel, int needLevel) const;
};

struct PerksView {
    kit::PanelView panel;
    Ref<Image> heroIconImage;
    Ref<Text> heroNameTMP;
    Ref<Text> heroLevelTMP;
    Ref<Text> scrollsTMP;
    PerksTabView skills;
    PerksTabView permaCards;
    Ref<Text> panelInfoTMP;
    /// Under the cards: what the one in focus does.
    Ref<Text> cardInfoTMP;
    Ref<kit::TileButton> buyButton;
    Ref<kit::TileButton> equipButton;
};

PerksView BuildPerksView(Node& layer);
/// Replaces what `content` holds by a centred row of blank cards, named `name` and their number.
std::vector<Ref<SkillCard>> BuildPerkCards(Node& content, int count, const std::string& name);

}  // namespace qs
