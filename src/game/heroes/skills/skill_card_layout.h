#pragma once

#include <string_view>

#include "engine/scene/node.h"
#include "game/core/config/skill_data.h"

namespace qs {

class ClipMask;
class Image;
class Text;

Color SkillRarityColor(SkillRarity rarity);
std::string_view SkillRarityName(SkillRarity rarity);

/// The parts of a card.
struct SkillCardView {
    Ref<Image> backGroundImage;
    /// One star for each rarity above the lowest.
    Ref<Text> stars;

    Ref<Node> unrevealedSection;
    Ref<Text> skillRarityText;

    Ref<Node> unlockedSection;
    Ref<Text> skillNameText;
    Ref<Text> skillValueText;
    Ref<ClipMask> skillIconsMask;
    Ref<Node> iconContainer;
    Ref<Image> skillIconImage;

    Ref<Node> lockedSection;
    Ref<Text> lockedUntilText;

    /// Lies hidden behind the card until it slides out.
    Ref<Node> heroLabelTransform;
    Ref<Text> heroLabelText;
    Ref<Image> heroLabelImage;

    Ref<Node> deactiveSection;
    Ref<Node> selectFrame;
};

SkillCardView BuildSkillCardView(Node& card);

/// A flash over a card and a spray of sparks from behind it; they remove themselves.
void SparkleOnCard(Node& card, Color color, int sparkCount);
/// Turning rays that grow behind all else in a row.
Node& ShineBehind(Node& row, Color color);

}  // namespace qs
