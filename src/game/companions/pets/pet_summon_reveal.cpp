// The screen on which a summon's pets come out of an egg and fly into their places.

#include "game/companions/pets/pet_card_roll_controller.h"

#include <algorithm>

#include "engine/render/animator.h"
#include "game/companions/pets/pet_card_controller.h"
#include "game/companions/pets/pet_cards_manager.h"
#include "game/companions/pets/pets_layout.h"
#include "game/core/util/node_tools.h"
#include "game/ui/effects/image_roller.h"
#include "game/ui/layout/manual_grid_layout.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {
namespace {

constexpr std::string_view EggClip = "Hatch", EggBool = "playBool";
/// As long as the reveal takes to fade in.
constexpr float BackgroundFadeSeconds = 0.2f;

}  // namespace

// The reveal goes through stages: a short wait while the background fades in, the egg, the cards
// shrinking in the middle, then their flight to the grid. Two flags, for the egg and for the
// cards, tell CloseSummonPetCardPanel which stage a tap cuts short. The pets come from
// lastRollResults, which must be filled before the cards are spawned.
void PetCardRollController::OpenSummonPetCardPanel() {
    if (isPanelOpen) return;
    if (!reveal_) {
        reveal_ = std::make_unique<SummonRevealView>(BuildSummonRevealView(*UIManager::Instance()->overlayPanel));
        reveal_->tapToClose->onClickBound.Add(this, &PetCardRollController::CloseSummonPetCardPanel);
        AnimationOnComplete& relay = *reveal_->eggAnimationOnComplete;
        // Set up once with the view. The end of the clip reaches the relay, which calls
        // OnEggAnimComplete.
        relay.Init({this, &PetCardRollController::OnEggAnimComplete});
        Extentions::AddEndEventToClip(reveal_->eggAnimator, std::string(EggClip),
                                      {relay, &AnimationOnComplete::OnEventAction});
        cardPool_ = {BuildSummonPetCard, *reveal_->gridRect, 0};
    }
    isPanelOpen = true;
    ClearCards();
    reveal_->bgImageRoller->RollBy({0.1f, -0.1f}, 1, true);
    reveal_->hint->SetText("");
    reveal_->egg->node().SetActive(false);
    reveal_->overlay.Show();
    reveal_->overlay.root->SetAsLastSibling();
    // A wait left from an earlier opening would start the egg a second time.
    backgroundFade_.Kill();
    backgroundFade_ = Tween::Delay(this, BackgroundFadeSeconds, [this] { StartEgg(); }).Unscaled();
}

void PetCardRollController::StartEgg() {
    isEggAnimationPlaying = true;
    reveal_->egg->node().SetActive(true);
    reveal_->eggAnimator->SetBool(EggBool, true);
}

void PetCardRollController::OnEggAnimComplete() {
    reveal_->eggAnimator->SetBool(EggBool, false);
    isEggAnimationPlaying = false;
    reveal_->egg->node().SetActive(false);
    StartCardReveal();
}

void PetCardRollController::ClearCards() {
    // The sequence is killed before the cards go back to the pool, or its callback would later
    // send them flying. The flights are started by that callback and are not part of the sequence,
    // so each card's own tweens are killed as well.
    cards_.Kill();
    for (const Ref<SummonPetCardController>& card : summonPetCardControllers) {
        if (card) Tween::KillAll(card->node());
    }
    cardPool_.CloseAll();
    // Both lists are cleared together because a card and its target are matched by index.
    summonPetCardControllers.clear();
    summonPetCardTargetPoses.clear();
}

// Lays the cards on top of one another in the middle of the grid and works out where each belongs;
// moving them there is left to the caller. The reveal starts them at 1.5, a skip at their final
// size of 1.
void PetCardRollController::SpawnCards(float scale) {
    const PetCardsManager& cards = *PetCardsManager::Instance();
    // Rows without a pet get no card, so they must not count towards the grid's scale either.
    const auto shown = std::ranges::count_if(lastRollResults, [](const ConfigRow<PetData>& pet) { return !!pet; });
    reveal_->gridRect->SetScale(SummonGridScale(static_cast<int>(shown)));
    // Measured from the top left with y pointing up, hence the minus: a grid of 600 by 400 has its
    // middle at (300, -200).
    const Vec2 middle = reveal_->gridRect->Size() * Vec2(0.5f, -0.5f);
    for (const ConfigRow<PetData>& pet : lastRollResults) {
        if (!pet) continue;
        SummonPetCardController& card = cardPool_.GetInstance();
        Node& node = card.node();
        // A pooled card may still stand at an old place among the children. Moving each to the end
        // keeps them in the order of the results, which the targets are matched to.
        node.SetAsLastSibling();
        // Hung by its middle from the grid's top left, so that it grows and shrinks about its middle.
        node.SetAnchor({0, 1});
        node.SetPivot({0.5f, 0.5f});
        node.SetAnchoredPosition(middle);
        node.SetScale(scale);
        card.Init(*pet, cards.GetPetLevel(*pet));
        summonPetCardControllers.push_back(card);
    }
    // The grid's cells by their top left corners; the cards are placed by their middles.
    for (const Vec2& corner : reveal_->grid->GetPlannedChildAnchoredPositions())
        summonPetCardTargetPoses.push_back(corner + SummonCardSize * Vec2(0.5f, -0.5f));
}

void PetCardRollController::StartCardReveal() {
    ClearCards();
    isCardsAnimationPlaying = true;
    SpawnCards(1.5f);
    reveal_->hint->SetText("Tap to continue");
    // Waits 0.2 seconds, shrinks for 0.3 and waits 0.3 more, so the flights begin after 0.8
    // seconds.
    Sequence sequence(this);
    sequence.AppendInterval(0.2f);
    for (int i = 0; i < Count(summonPetCardControllers); ++i) {
        Tween shrink = Tween::Scale(summonPetCardControllers[i]->node(), 1, 0.3f).SetEase(Ease::Linear);
        // The first card opens a new step and the others join it, so all shrink at once. Without
        // cards the callback still runs and clears the flag.
        if (i == 0) {
            sequence.Append(shrink);
        } else {
            sequence.Join(shrink);
        }
    }
    sequence.AppendInterval(0.3f);
    cards_ = sequence.AppendCallback(this, [this] {
        const int flights = std::min(Count(summonPetCardControllers), Count(summonPetCardTargetPoses));
        for (int i = 0; i < flights; ++i) {
            // The flights start together but last longer card by card, 0.2 seconds for the first
            // and 0.6 for the fifth, so the cards land one after another.
            const float seconds = 0.2f + 0.1f * static_cast<float>(i);
            Tween::AnchoredMove(summonPetCardControllers[i]->node(), summonPetCardTargetPoses[i], seconds)
                .SetEase(Ease::OutCubic);
        }
        // Cleared as the flights start, not when they land, so a tap during the flight closes the
        // panel.
        isCardsAnimationPlaying = false;
    });
}

void PetCardRollController::SkipCardReveal() {
    // ClearCards kills the sequence whose callback would have cleared this, so it is cleared here.
    isCardsAnimationPlaying = false;
    ClearCards();
    // Spawned anew at full size and put straight on their targets, which gives the end state of
    // the reveal from any moment of it.
    SpawnCards(1);
    const int places = std::min(Count(summonPetCardControllers), Count(summonPetCardTargetPoses));
    for (int i = 0; i < places; ++i)
        summonPetCardControllers[i]->node().SetAnchoredPosition(summonPetCardTargetPoses[i]);
}

void PetCardRollController::CloseSummonPetCardPanel() {
    if (!isPanelOpen) return;
    // Each tap ends one stage only: the first during the egg brings the cards, the next puts them
    // in their places, and one more closes the panel.
    if (isEggAnimationPlaying) {
        isEggAnimationPlaying = false;
        reveal_->eggAnimator->SetBool(EggBool, false);
        // A step of no time lets the animator take in the cleared flag before its node is switched
        // off.
        reveal_->eggAnimator->Advance(0);
        reveal_->egg->node().SetActive(false);
        if (!isCardsAnimationPlaying) StartCardReveal();
        return;
    }
    if (isCardsAnimationPlaying) {
        SkipCardReveal();
        return;
    }
    // A tap during the background's fade, before the egg, counts as none.
    if (backgroundFade_.IsActive()) return;
    isPanelOpen = false;
    // Also stops flights that are still under way when the panel closes.
    ClearCards();
    reveal_->bgImageRoller->StopRoll();
    reveal_->overlay.Hide();
}

}  // namespace qs
