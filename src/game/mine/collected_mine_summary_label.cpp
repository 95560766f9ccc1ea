/*
 * Shows a card on which a number of mines and their total worth count up together. The builder
 * sets the references and leaves the card transparent; LaunchLabel then resets it and starts the
 * fade, the shrink and both counts at once. The card has settled after 0.4 seconds, while the
 * figures run on until 0.8.
 */
#include "game/mine/collected_mine_summary_label.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "game/core/util/texts.h"
#include "game/core/util/ui_tools.h"
#include "game/ui/kit/kit.h"
#include "game/ui/kit/text_sprite.h"

namespace qs {

void CollectedMineSummaryLabel::LaunchLabel(Sprite mine, int mineCount, float valuePerMine) {
    canvasGroup->alpha = 0;
    mineImage->sprite = std::move(mine);
    node().SetScale(2);
    Extentions::FadeCanvasIn(canvasGroup, FadeSeconds);
    // Stops a shrink left from an earlier launch, which would compete with the new one.
    Tween::KillAll(node());
    Tween::Scale(node(), 1, FadeSeconds).SetEase(Ease::InBack);
    Tween::Value(*this, 0, static_cast<float>(mineCount), CountSeconds, [this](float count) {
        // The tween passes fractions, so the count is rounded to whole mines: 2.6 shows as 3.
        collectedMineCountText->SetText(fmt::format("{}", std::lround(count)));
    }).SetEase(Ease::Linear);
    // Ends at the worth of all mines: 12 at 2.5 each run up to 30.
    Tween::Value(*this, 0, static_cast<float>(mineCount) * valuePerMine, CountSeconds, [this](float money) {
        moneyText->SetText(
            fmt::format("{} {}", SpriteTag(TextSprite::Money), Extentions::ToStringShortenedNumber(money, "0")));
    }).SetEase(Ease::Linear);
}

CollectedMineSummaryLabel& BuildCollectedMineSummaryLabel(Node& parent) {
    Image& card = kit::Card(parent, Theme::White, At::Size(420, 150));
    auto& label = card.node().Add<CollectedMineSummaryLabel>();
    label.canvasGroup = card.node().Add<CanvasGroup>();
    label.canvasGroup->alpha = 0;
    label.mineImage = kit::Icon(card, Sprite{}, At::Left(112, 112, 20));
    // The left inset of 148 clears the picture: 20 of margin, 112 of picture and 16 of gap.
    label.collectedMineCountText =
        kit::InkLabel(card, "0", Theme::TitleSize, At::TopStrip(60, 18, 148, 20), Align::Left);
    label.moneyText = kit::InkLabel(card, "", Theme::BodySize, At::BottomStrip(50, 18, 148, 20), Align::Left);
    return label;
}

}  // namespace qs
