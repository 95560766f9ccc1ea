#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween.h"
#include "game/companions/pets/pet_summon_rules.h"
#include "game/core/config/config_row.h"
#include "game/core/mono_singleton.h"
#include "game/core/pools/basic_pool.h"

namespace qs {

class SummonPetCardController;
struct PetSummon;
struct SummonRevealView;

/// The summon's buttons on the pets page: one pet or ten for eggs, or for gems without them, which
/// `PetSummonManager` pays and draws, and the summon level's bar. The pets come out of an egg on a screen of their own,
/// kept in pet_summon_reveal.cpp.
class PetCardRollController : public MonoSingleton<PetCardRollController> {
public:
    PetCardRollController();
    ~PetCardRollController() override;

    void Init();
    void SetRollButtons();
    /// While held, the buttons keep what they are bound to.
    void HoldRollButtons(bool hold) { holdButtons_ = hold; }
    /// The tutorial's summon: that pet, two of its cards, for nothing.
    void ForcedTutorialRoll(const PetData* forcedPet);

    void OpenSummonPetCardPanel();
    /// Skips the egg, then the cards' flight, then closes.
    void CloseSummonPetCardPanel();
    bool IsPanelOpen() const { return isPanelOpen; }

    /// The pets of the last summon, for tests; nothing in the game reads them from here.
    const std::vector<ConfigRow<PetData>>& LastRollResults() const { return lastRollResults; }

private:
    /// A tap on a summon button: the summon manager pays for `repeat` pets and draws them.
    void Pay(int repeat);
    /// The pets come out of their egg.
    void Show(const PetSummon& summon);
    void ApplySummonBarUI();
    void StartEgg();
    void OnEggAnimComplete();
    void StartCardReveal();
    void SkipCardReveal();
    /// A card under the grid for each pet of the last summon, at its middle.
    void SpawnCards(float scale);
    void ClearCards();

    std::unique_ptr<SummonRevealView> reveal_;
    BasicPool<SummonPetCardController> cardPool_;
    std::vector<Ref<SummonPetCardController>> summonPetCardControllers;
    std::vector<Vec2> summonPetCardTargetPoses;
    std::vector<ConfigRow<PetData>> lastRollResults;
    Tween backgroundFade_;
    Sequence cards_;
    bool isPanelOpen = false;
    bool isEggAnimationPlaying = false;
    bool isCardsAnimationPlaying = false;
    bool holdButtons_ = false;
};

}  // namespace qs
