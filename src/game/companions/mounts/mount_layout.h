#pragma once

#include <vector>

#include "game/ui/kit/panels.h"

namespace qs {

class ExclamationMark;

struct MountStatRowView {
    Ref<Text> name;
    Ref<Text> current;
    Ref<Text> next;
};

struct MountCellView {
    Ref<kit::TileButton> button;
    Ref<Image> tile;
    Ref<Node> lock;
    Ref<Node> tick;
    Ref<ExclamationMark> badge;
};

class MountVisualController;
class MountModelVisualController;

struct MountView {
    kit::PanelView page;
    /// The content level, the mounts, and the shop, which opens over the page.
    Ref<kit::TabBar> tabs;
    /// Of the three tabs, in order.
    std::vector<Ref<ExclamationMark>> tabBadges;
    /// Over the page before the Mounts era.
    kit::LockCoverView lock;

    // The content level.
    Ref<Node> upgradeSection;
    Ref<Image> tierMountTile;
    Ref<Image> tierMountIcon;
    /// The tier's mount turning, with arrows to the others.
    Ref<MountVisualController> preview;
    Ref<Text> tierText;
    Ref<Text> unlockedText;
    Ref<Text> tierStarText;
    /// The tier and star after the next piece, or "MAX." on the last row.
    Ref<Text> nextTierStarText;
    std::vector<Ref<Image>> stars;
    /// Double shot, crit chance, attack and income.
    std::vector<MountStatRowView> stats;
    Ref<kit::ProgressBar> expBar;
    Ref<kit::TileButton> levelUpButton;
    Ref<kit::TileButton> quickLevelUpButton;

    // The mounts themselves.
    Ref<Node> transformationSection;
    std::vector<MountCellView> cells;
    Ref<Image> mountTile;
    Ref<Image> mountIcon;
    Ref<Text> mountName;
    Ref<Text> skillName;
    Ref<Text> skillContent;
    std::vector<MountStatRowView> effects;
    /// The selected mount turning, where the card has room for it.
    Ref<MountModelVisualController> detailModel;
    Ref<kit::TileButton> unlockButton;
    Ref<kit::TileButton> upgradeButton;
    /// The cards and horseshoes that unlocking or upgrading takes.
    Ref<Text> costText;
    Ref<kit::TileButton> mountButton;
    /// Opens every chest key at once.
    Ref<kit::TileButton> chestButton;
    Ref<ExclamationMark> chestBadge;
};

/// One cell for each mount icon.
MountView BuildMountView(Node& layer, const std::vector<std::string>& mountIcons);

}  // namespace qs
