/*
 * Lays out the two Skarvens slots without animation at first, and animates them when a card is
 * taken. `Init` and `Bind` may come in either order; `ArrangeOnce` acts on the first call that
 * finds both done. The animations depend on the list's own layout: places are noted before a slot
 * is switched on or off, the list moves the cards, and a routine then puts them back and glides
 * them to where the list wants them.
 */
#include "game/shop/cards/previlige_cards_ui_position_controller.h"

#include "engine/async/wait.h"
#include "engine/tween/tween.h"
#include "game/shop/cards/privelage_cards_manager.h"

namespace qs {
namespace {

constexpr float MoveSeconds = 0.25f;
// The delay between neighbouring cards, shorter than one move, so the moves overlap: three cards
// start at 0, 0.1 and 0.2 seconds, and the last arrives at 0.45.
constexpr float StepSeconds = 0.1f;

}  // namespace

void PreviligeCardsUIPositionController::Init() {
    initialised_ = true;
    ArrangeOnce();
}

void PreviligeCardsUIPositionController::Bind(Node& basic, Node& premium, std::vector<Ref<Node>> below) {
    skarvensBasicRectTransform = basic;
    skarvensPremiumRectTransform = premium;
    bottomPreviligeCardRects = std::move(below);
    ArrangeOnce();
}

void PreviligeCardsUIPositionController::ArrangeOnce() {
    if (!initialised_ || arranged_ || !skarvensBasicRectTransform || !skarvensPremiumRectTransform) return;
    arranged_ = true;
    const bool basic = PrivelageCardsManager::IsCardActive(PreviligeCardType::Skarvens, PreviligeCardRarity::Basic);
    const bool premium = PrivelageCardsManager::IsCardActive(PreviligeCardType::Skarvens, PreviligeCardRarity::Premium);
    // With the Premium active only the Premium stays, whatever the Basic's state. With neither
    // active only the Basic stays. With the Basic alone active both slots are left as they were
    // built.
    if (premium) {
        InitHideSkarvensBasicCard();
    } else if (!basic) {
        InitHideSkarvensPremiumCard();
    }
}

// The list stacks its cards, so a slot switched off leaves no gap and the one after it takes its place.

void PreviligeCardsUIPositionController::InitHideSkarvensPremiumCard() {
    if (skarvensPremiumRectTransform) skarvensPremiumRectTransform->SetActive(false);
}

void PreviligeCardsUIPositionController::InitHideSkarvensBasicCard() {
    if (skarvensBasicRectTransform) skarvensBasicRectTransform->SetActive(false);
    if (skarvensPremiumRectTransform) skarvensPremiumRectTransform->SetActive(true);
}

void PreviligeCardsUIPositionController::ShowSkarvensPremiumCard() {
    Node* premium = skarvensPremiumRectTransform.Get();
    if (!premium || premium->IsActiveSelf()) return;
    // Read before the Premium is switched on, since the list then pushes these cards down and
    // their old places are lost.
    const std::vector<float> before = PlacesOf(bottomPreviligeCardRects);
    premium->SetActive(true);
    // Running tweens are finished first, so that they do not overwrite the scale set next. The
    // slot then opens out sideways at its full height.
    Tween::CompleteAll(*premium);
    premium->SetScale({0, 1, 0});
    Tween::Scale(*premium, 1, MoveSeconds).SetEase(Ease::OutBack);
    StartRoutine(GlideIntoNewPlaces(bottomPreviligeCardRects, before, 0, StepSeconds));
}

void PreviligeCardsUIPositionController::SkarvensPremiumMoveToBasicPosition() {
    Node* basic = skarvensBasicRectTransform.Get();
    Node* premium = skarvensPremiumRectTransform.Get();
    if (!premium) return;
    premium->SetActive(true);
    // With the Basic already gone there is no gap to close, and showing the Premium is enough.
    if (!basic || !basic->IsActiveSelf()) return;
    Tween::CompleteAll(*basic);
    Tween::Scale(*basic, 0, MoveSeconds).SetEase(Ease::OutBack).OnComplete(this, [this] {
        // Looked up again because the node may have been destroyed while it shrank. The Basic is
        // switched off only now, so the cards below hold their places until it has vanished.
        Node* basic = skarvensBasicRectTransform.Get();
        if (!basic) return;
        std::vector<Ref<Node>> moving = {skarvensPremiumRectTransform};
        moving.insert(moving.end(), bottomPreviligeCardRects.begin(), bottomPreviligeCardRects.end());
        const std::vector<float> before = PlacesOf(moving);
        basic->SetActive(false);
        // Back to full size while hidden, so that the slot is not left at scale 0 if it is
        // switched on again.
        basic->SetScale(1);
        StartRoutine(GlideIntoNewPlaces(std::move(moving), before, 0, StepSeconds));
    });
}

std::vector<float> PreviligeCardsUIPositionController::PlacesOf(const std::vector<Ref<Node>>& nodes) const {
    std::vector<float> places;
    // A missing node still gets an entry, which keeps the indices in line with `nodes`; the glide
    // skips such nodes, so the 0 is not used as a place.
    for (const Ref<Node>& node : nodes) places.push_back(node ? node->AnchoredPosition().y : 0);
    return places;
}

// The lists are taken by value because the routine goes on after its caller has returned.
Task PreviligeCardsUIPositionController::GlideIntoNewPlaces(std::vector<Ref<Node>> nodes, std::vector<float> before,
                                                            float firstDelay, float step) {
    // The list places them anew at the end of this frame.
    co_await NextFrame();
    float delay = firstDelay;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        Node* node = nodes[i].Get();
        // Skipped cards use up no delay. For the others, a card noted at y -600 that the list has
        // now put at -400 is set back to -600 and glides up to -400.
        if (!node || !node->IsActiveSelf()) continue;
        const Vec2 now = node->AnchoredPosition();
        node->SetAnchoredPosition({now.x, before[i]});
        Tween::AnchoredMoveY(*node, now.y, MoveSeconds).SetDelay(delay);
        delay += step;
    }
}

}  // namespace qs
