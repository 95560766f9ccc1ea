/*
 * Builds the tile of one purchasable step and restyles it as the buyer moves along the row. The
 * build function sets the fixed parts, and ShowState then sets colour, cost, fade and scale from
 * the distance to the current step.
 */
#include "game/heroes/skills/skill_area_purchase_item.h"

#include <fmt/format.h>

#include "engine/tween/tween.h"
#include "game/heroes/skills/skill_card_layout.h"
#include "game/ui/kit/kit.h"
#include "game/ui/kit/text_sprite.h"

namespace qs {

void SkillAreaPurchaseItem::ShowState(int stepsAhead, float seconds) {
    const bool isPurchased = stepsAhead < 0;
    backgroundImage->color = isPurchased ? Theme::Green : stepsAhead == 0 ? Theme::Gold : Theme::Indigo;
    skillCostText->node().SetActive(!isPurchased);
    // A one-way change: nothing here restores the old icon, so a purchased tile cannot go back to
    // looking unsold.
    if (isPurchased) {
        skillIconImage->sprite = "check";
        skillIconImage->color = Theme::White;
    }

    // The board has room for the current tile and its two neighbours.
    const float alpha = std::abs(stepsAhead) <= 1 ? 1 : 0;
    const float scale = stepsAhead == 0 ? 1 : 0.75f;
    // Without a duration the look is set directly, which suits the first layout.
    if (seconds <= 0) {
        group->alpha = alpha;
        return node().SetScale(scale);
    }
    // A leaving tile fades in the first half and an arriving one in the second: over 0.4 seconds,
    // that is 0 to 0.2 and 0.2 to 0.4.
    Tween::Fade(group, alpha, seconds / 2).SetDelay(alpha > 0 ? seconds / 2 : 0);
    Tween::Scale(this, scale, seconds).SetEase(Ease::OutCubic);
}

SkillAreaPurchaseItem& BuildSkillAreaPurchaseItem(Node& row, SkillAreaPurchaseableUpgrade step, int index,
                                                  int iconIndex) {
    const bool isDraw = step.type == SkillAreaPurchaseableType::DrawSkill;
    Image& tile = kit::Named("Step", kit::Tile(row, Theme::Indigo, At::Size(206, 216)));
    auto& item = tile.node().Add<SkillAreaPurchaseItem>();
    item.group = tile.node().Add<CanvasGroup>();
    item.backgroundImage = tile;
    kit::Label(tile, isDraw ? "Draw Skill" : "Upgrade Skill", 34, At::TopStrip(44, 10, 10, 10));

    Image& window = kit::Card(tile, Theme::Track, At::Center(96, 96, 0, 8));
    item.skillIconImage = kit::Icon(window, isDraw ? "skill_card" : "arrow_up", At::Fill(10));
    // Any count beyond the top rarity keeps its colour, as SkillRarityColor throws outside its
    // table.
    if (!isDraw) item.skillIconImage->color = SkillRarityColor(std::min(SkillRarity(iconIndex), SkillRarity::Mhytic));

    kit::Label(tile, std::to_string(index + 1), 30, At::Left(44, 40, 8, 8));
    item.skillCostText = kit::Label(tile, fmt::format("{}{}", SpriteTag(TextSprite::Coins), step.upgradeCost), 48,
                                    At::BottomStrip(56, 12));
    return item;
}

}  // namespace qs
