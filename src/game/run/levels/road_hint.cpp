#include "game/run/levels/road_hint.h"

#include "engine/base/time.h"
#include "engine/tween/tween.h"
#include "game/core/game_manager.h"
#include "game/run/player/gm_player.h"
#include "game/ui/kit/kit.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {
namespace {

constexpr float FadeSeconds = 0.2f;
/// Between the crowd and a banner ad.
constexpr float CaptionY = 110;

Node& BuildCaption(const RoadObject& object) {
    Image& card = kit::Card(UIManager::Instance()->gamePanel, Theme::Paper, At::Bottom(500, 110, 0, CaptionY));
    kit::Paragraph(card, object.text, 34, At::Fill(20, 20, 8, 8));
    return kit::Named("Hint", card).node();
}

/// A finger that slides along a track, above the caption.
void AddDragGesture(Node& caption) {
    constexpr float Reach = 130;
    Image& track = kit::Pill(caption, At::Top(2 * Reach + 130, 56, 0, -150));
    kit::Icon(track, "arrow_left", At::Left(40, 40, 12));
    kit::Icon(track, "arrow_right", At::Right(40, 40, 12));
    Image& hand = kit::Icon(track, "hand", At::Center(104, 104, -Reach, -42));
    Tween::AnchoredMoveX(hand, Reach, 0.8f).SetEase(Ease::InOutSine).SetLoops(Forever, Loop::Yoyo);
}

}  // namespace

void RoadHint::Update() {
    const float passed = GMPlayer::Instance()->node().Position().z - node().Position().z;
    const bool isDue = GameManager::GetGameState() == GameState::Playing && passed >= 0 && passed < length_;
    caption_->alpha = MoveTowards(caption_->alpha, isDue ? 1.f : 0.f, Time::Delta() / FadeSeconds);
}

void BuildRoadHint(Node& node, const RoadObject& object) {
    Node& caption = BuildCaption(object);
    if (object.showsDrag) AddDragGesture(caption);
    auto& group = caption.Add<CanvasGroup>();
    group.SetShown(false);
    node.Add<RoadHint>(group, static_cast<float>(object.value));
}

}  // namespace qs
