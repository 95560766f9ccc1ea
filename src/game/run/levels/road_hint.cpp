/*
 * Puts a caption on the game panel and fades it by how far the leader has run past the hint's
 * node. The node on the road holds only the component, while the caption it controls lives in the
 * UI.
 */
#include "game/run/levels/road_hint.h"

#include "engine/base/time.h"
#include "engine/tween/tween.h"
#include "game/core/game_mode.h"
#include "game/run/player/gm_player.h"
#include "game/ui/kit/kit.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {
namespace {

constexpr float FadeSeconds = 0.2f;
/// Between the crowd and a banner ad.
constexpr float CaptionY = 100;

Node& BuildCaption(const RoadObject& object) {
    Image& card = kit::Card(UIManager::Instance()->gamePanel, Theme::Paper, At::Bottom(480, 104, 0, CaptionY));
    kit::Paragraph(card, object.text, 34, At::Fill(20, 20, 8, 8));
    return kit::Named("Hint", card).node();
}

/// A finger that slides along a track, above the caption.
void AddDragGesture(Node& caption) {
    constexpr float Reach = 130;
    Image& track = kit::Pill(caption, At::Top(2 * Reach + 130, 48, 0, -104));
    kit::Icon(track, "arrow_left", At::Left(34, 34, 12));
    kit::Icon(track, "arrow_right", At::Right(34, 34, 12));
    Image& hand = kit::Icon(track, "hand", At::Center(96, 96, -Reach, -36));
    // Each leg goes from -130 to 130, and the yoyo loop brings the hand back the same way.
    Tween::AnchoredMoveX(hand, Reach, 0.8f).SetEase(Ease::InOutSine).SetLoops(Forever, Loop::Yoyo);
}

}  // namespace

void RoadHint::Update() {
    const float passed = GMPlayer::Instance()->node().Position().z - node().Position().z;
    // The stretch includes its start but not its end: a length of 20 shows from 0 up to just below
    // 20, and a length of 0 never shows.
    const bool isDue = CurrentGameState() == GameState::Playing && passed >= 0 && passed < length_;
    // A frame of 0.05 s moves the alpha by 0.25, so a full fade takes four of them.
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
