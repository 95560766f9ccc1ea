#pragma once

#include <vector>

#include "engine/base/callback.h"
#include "game/ui/kit/panels.h"
#include "game/ui/kit/surfaces.h"

namespace qs {

class Animator;
class ImageRoller;
class ManualGridLayout;
class ModelPreview;
class ScrollView;

/// One of the three equip slots.
struct PetSlotView {
    Ref<Node> node;
    /// Shows the equipped pet.
    Ref<ModelPreview> preview;
    /// A tap opens the equipped pet's detail.
    Ref<kit::TileButton> unlockButton;
    Ref<Node> unlockGo;
    Ref<kit::TileButton> lockButton;
    Ref<kit::TileButton> lockPetCardButton;
    Ref<Text> remainingDayTMP;
    /// Shown while a pet looks for a slot.
    Ref<kit::TileButton> selectButton;
};

struct PetsView {
    kit::PanelView page;
    std::vector<PetSlotView> slots;
    Ref<Text> summonLevelText;
    Ref<kit::ProgressBar> summonBar;
    Ref<kit::TileButton> summonLevelButton;
    Ref<kit::TileButton> roll1xButton;
    Ref<kit::TileButton> roll10xButton;
    Ref<ExclamationMark> roll1xBadge;
    Ref<ExclamationMark> roll10xBadge;
    Ref<kit::TileButton> buildButton;
    Ref<ExclamationMark> buildBadge;
    Ref<kit::TileButton> statsButton;
    Ref<kit::TileButton> shopButton;
    Ref<ExclamationMark> shopBadge;
    Ref<ScrollView> cardList;
    Ref<Node> cards;
    kit::LockCoverView lock;
    /// Shown while a pet looks for a slot: keeps the slots as they are.
    Ref<kit::TileButton> cancelChoiceButton;
};
PetsView BuildPetsView(Node& layer);
/// On a tall screen the cards grow to fill their shelf rather than leave a band under them. Call it when the page
/// opens.
void FitPetCards(const PetsView& view);

struct OwnedEffectRowView {
    Ref<Image> card;
    Ref<Text> level;
    Ref<Image> icon;
    Ref<Text> content;
    Ref<Node> lock;
};

struct PetDetailView {
    kit::PanelView popup;
    Ref<Image> header;
    Ref<Text> rarityText;
    Ref<ModelPreview> preview;
    Ref<Text> levelTMP;
    Ref<Text> statsDamageTMP;
    Ref<Text> statsCooldownTMP;
    Ref<Text> statsRangeTMP;
    Ref<Image> equippedEffectImage;
    Ref<Text> equippedEffectContentTMP;
    /// Each says in a bubble when its effect acts.
    Ref<kit::TileButton> equippedEffectInfoButton;
    Ref<kit::TileButton> ownedEffectButton;
    std::vector<OwnedEffectRowView> ownedEffects;
    Ref<kit::TileButton> unlockButton;
    Ref<kit::TileButton> equipButton;
    Ref<kit::TileButton> upgradeButton;
    /// Cards, and food, that the button's action takes.
    Ref<Text> costText;
};
PetDetailView BuildPetDetailView(Node& layer);

/// Carries the end of an animation back to whoever waits for it.
class AnimationOnComplete final : public Component {
public:
    void Init(Callback<> action) { m_onEventAction = std::move(action); }
    /// Does nothing without an action.
    void OnEventAction() { m_onEventAction(); }

private:
    Callback<> m_onEventAction;
};

/// The summon's reveal: an egg hatches over a rolling pattern, then the pets' cards fly into a grid.
struct SummonRevealView {
    kit::PanelView overlay;
    Ref<ImageRoller> bgImageRoller;
    Ref<Image> egg;
    /// Plays the hatching while its bool "playBool" is set.
    Ref<Animator> eggAnimator;
    Ref<AnimationOnComplete> eggAnimationOnComplete;
    /// The cards' room; they start at its middle.
    Ref<Node> gridRect;
    Ref<ManualGridLayout> grid;
    Ref<Text> hint;
    /// Covers the screen: skips a stage, or closes.
    Ref<Button> tapToClose;
};
SummonRevealView BuildSummonRevealView(Node& layer);
/// The scale of the cards' room for a summon of so many: the cards of a few are drawn larger, to fill it as ten do.
float SummonGridScale(int cards);

/// One slot of the build.
struct BuildStatItemView {
    Ref<kit::TileButton> clickAreaButton;
    Ref<Node> openGroup;
    Ref<Image> rarityBackground;
    Ref<Text> rarityText;
    Ref<Text> bonusText;
    Ref<Image> lockIcon;
    Ref<Node> closedGroup;
    Ref<Text> closedText;
    Ref<Node> emptyGroup;
};

struct PetBuildView {
    kit::PanelView popup;
    Ref<Text> levelText;
    Ref<kit::TileButton> levelButton;
    Ref<kit::ProgressBar> levelBar;
    std::vector<BuildStatItemView> cells;
    Ref<kit::TileButton> buildButton;
};
PetBuildView BuildPetBuildView(Node& layer, int cells);

/// The chances of one level of the summon or the build.
struct RarityTableView {
    kit::PanelView popup;
    Ref<Text> levelText;
    Ref<kit::TileButton> leftButton;
    Ref<kit::TileButton> rightButton;
    /// Base to Mythic.
    std::vector<Ref<Node>> rows;
    std::vector<Ref<Text>> percents;
    Ref<Text> info;
};
RarityTableView BuildRarityTableView(Node& layer);

struct PetStatsView {
    kit::PanelView popup;
    Ref<Node> lines;
};
PetStatsView BuildPetStatsView(Node& layer);
void AddStatTitle(Node& lines, std::string title);
/// Without a picture, the line has no icon.
void AddStatLine(Node& lines, Sprite picture, std::string text);

}  // namespace qs
