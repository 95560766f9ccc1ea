/*
 * Carries the references through which the difficulty panel is drawn, so that its owner need not
 * search the node tree. BuildRaidDifficultyView returns it filled; until then panel.root is empty,
 * which the owner takes as the sign that the view has yet to be built.
 */
#pragma once

#include "game/race/raids/raid_banner.h"
#include "game/ui/kit/panels.h"

namespace qs {

class RewardedAdButtonBehaviour;

/// The parts of the difficulty panel.
struct RaidDifficultyView {
    /// Its title is the raid's name.
    kit::PanelView panel;
    RaidBanner banner;
    Ref<Node> recommendedBattlePowerBG;
    Ref<Text> recommendedBattlePowerText;

    Ref<Button> previousDifficultyButton;
    Ref<Button> nextDifficultyButton;
    Ref<Text> difficultyText;
    Ref<Node> inventoryItemBoxParent;
    Ref<Text> ticketsCountText;

    Ref<kit::TileButton> sweepButton;
    Ref<ExclamationMark> sweepButtonExclamationMark;
    Ref<kit::TileButton> challengeButton;
    Ref<ExclamationMark> challengeButtonExclamationMark;
    Ref<kit::TileButton> quickWinButton;
    // Two lines: the verdict, then the player's battle power against the recommended one.
    Ref<Text> quickWinButtonText;
    Ref<ExclamationMark> quickWinButtonExclamationMark;
    Ref<kit::TileButton> rewardedGetTicketsButton;
    Ref<RewardedAdButtonBehaviour> rewardedGetTicketsButtonBehaviour;
};

RaidDifficultyView BuildRaidDifficultyView(Node& layer);

}  // namespace qs
