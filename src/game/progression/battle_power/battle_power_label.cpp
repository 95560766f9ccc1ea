/*
 * Builds the battle power banner and plays its one timeline: pop in, count, then fade out while
 * growing. Play resets the banner and shows the old total with the change, and two value tweens
 * then run the change down to zero. Every run ends at scale zero, which is how the banner hides
 * between changes.
 */
#include "game/progression/battle_power/battle_power_label.h"

#include "game/core/util/texts.h"
#include "game/ui/kit/kit.h"

namespace qs {
namespace {

constexpr Color IncreaseColor = Color::Hex(0x6cf07c);
constexpr Color DecreaseColor = Color::Hex(0xff7383);
constexpr float CountStart = 0.35f, CountSeconds = 0.4f;
constexpr float LeaveStart = 1, LeaveSeconds = 0.25f;

std::string Shortened(double number) { return Extentions::ToStringShortenedNumber(RoundToInt(number)); }

}  // namespace

void BattlePowerLabel::ShowChange(int change, int newTotal) {
    totalBattlePointsText->SetText(Shortened(newTotal - change));
    changeInBattlePointsText->SetText(std::to_string(change));
    // Only a positive change counts as a gain; the one arrow picture serves both ways, turned by
    // 180 degrees for a loss.
    changeInBattlePointsText->color = battlePointChangeArrow->color = change > 0 ? IncreaseColor : DecreaseColor;
    battlePointChangeArrow->node().SetLocalEuler({0, 0, change > 0 ? 0 : 180});
}

void BattlePowerLabel::Play(int change, int newTotal) {
    // The old run has to stop first, or its tweens would keep writing the same scale, alpha and
    // texts as the new one.
    sequence_.Kill();
    node().SetScale(0);
    canvasGroup->alpha = 0;
    ShowChange(change, newTotal);

    // Both count down what is left of the change, so that they end exactly however large the total is.
    const auto countTotal = [this, newTotal](float left) {
        // With a new total of 1200 and a change of 200, left runs from 200 to 0 and the text from
        // 1000 to 1200.
        totalBattlePointsText->SetText(Shortened(static_cast<double>(newTotal) - left));
    };
    const auto countChange = [this](float left) {
        changeInBattlePointsText->SetText(left == 0 ? "" : Shortened(left));
    };
    // Counting runs from 0.35 to 0.75 seconds and leaving from 1 to 1.25, so the final total
    // stands still for a quarter of a second.
    sequence_ =
        Sequence(this)
            .Insert(0, Tween::Scale(this, 1, 0.5f).SetEase(Ease::OutExpo))
            .Insert(0, Tween::Fade(canvasGroup, 1, 0.15f).SetEase(Ease::OutSine))
            .Insert(CountStart, Tween::Value(this, change, 0, CountSeconds, countTotal).SetEase(Ease::Linear))
            .Insert(CountStart, Tween::Value(this, change, 0, CountSeconds, countChange).SetEase(Ease::OutCubic))
            .Insert(LeaveStart, Tween::Fade(canvasGroup, 0, LeaveSeconds).SetEase(Ease::InSine))
            .Insert(LeaveStart, Tween::Scale(this, 1.3f, LeaveSeconds).SetEase(Ease::InCubic))
            .AppendCallback(this, [this] { node().SetScale(0); });
}

// The banner is not hidden here; Play does that before its first tween.
BattlePowerLabel& BuildBattlePowerLabel(Node& layer) {
    // Just under the currency bar, over a page's title rather than the stats that have just changed.
    Image& plate = kit::Named("BattlePowerLabel", kit::Tile(layer, Theme::Navy, At::Top(480, 104, 0, 150)));
    kit::Icon(plate, "battle_power", At::Left(92, 92, 14, 14));
    auto& label = plate.node().Add<BattlePowerLabel>();
    label.canvasGroup = plate.node().Add<CanvasGroup>();
    label.totalBattlePointsText = kit::Label(plate, "", 54, At::Left(170, 64, 116, 4), Align::Left);
    label.changeInBattlePointsText = kit::Label(plate, "", 38, At::Right(120, 50, 70, 4), Align::Right);
    label.battlePointChangeArrow = kit::Icon(plate, "arrow_up", At::Right(46, 46, 18, 4));
    return label;
}

}  // namespace qs
