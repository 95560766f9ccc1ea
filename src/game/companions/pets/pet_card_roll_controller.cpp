#include "game/companions/pets/pet_card_roll_controller.h"

#include <fmt/format.h>

#include "engine/base/assets.h"
#include "engine/base/enum_names.h"
#include "engine/base/random.h"
#include "engine/storage/prefs.h"
#include "game/companions/pets/pet_cards_manager.h"
#include "game/companions/pets/pet_level_rarity_controller.h"
#include "game/companions/pets/pet_slots.h"
#include "game/companions/pets/pets_layout.h"
#include "game/companions/pets/pets_panel_manager.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/game_manager.h"
#include "game/core/util/texts.h"
#include "game/persistence/saved_keys.h"
#include "game/shop/popups/popup_offer_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/screens/ui_manager.h"
#include "game/ui/widgets/exclamation_mark.h"

namespace qs {
namespace {

constexpr int SinglePrice = 100, TenPrice = 900;
constexpr const char* EggSource = "spend_petEgg_roll_button";
constexpr const char* GemSource = "spend_gems_roll_button";

std::string PlainNumber(float value) { return fmt::format("{}", value); }

}  // namespace

PetCardRollController::PetCardRollController() = default;
PetCardRollController::~PetCardRollController() = default;

const std::vector<float>& PetCardRollController::Thresholds() {
    return LoadAsset<PetOthersData>("data/pet_others.json").summonLevelBarThresholds;
}

const PetLevelRarityData& PetCardRollController::SummonTable() {
    return LoadAsset<PetRarityTables>("data/pet_rarities.json").petSummonLevelRarityData;
}

void PetCardRollController::Init() {
    petsByRarity = BuildRarityBuckets(PetCardsManager::GetPetDatas());
    LoadRollProgress();
    ApplySummonBarUI();
    SetRollButtons();
    PetsPanelManager::Instance()->View().summonLevelButton->onClickBound.Add(this, [this] {
        PetLevelRarityController::Instance()->OpenPanel(RarityPanelType::Summon, progress.currentLevel);
    });
    GameManager::Instance()->OnCurrencyCountChanged.Add(this, [this] {
        if (GameManager::GetGameState() == GameState::StandBy) SetRollButtons();
    });
}

void PetCardRollController::SetRollButtons() {
    if (holdButtons_) return;
    PetsView& view = PetsPanelManager::Instance()->View();
    const int eggs = Balance(CurrencyType::PetEgg), gems = Balance(CurrencyType::Gems);
    const auto bind = [&](kit::TileButton& button, ExclamationMark& badge, int repeat, int price) {
        button.onClick.Clear();
        const bool byEggs = eggs >= repeat;
        badge.ToggleExlamation(byEggs);
        button.icon->sprite = byEggs ? "pet_egg" : "gems";
        if (byEggs) {
            button.SetText(Extentions::ToShortString(eggs) + fmt::format("/{}", repeat));
            button.onClick.Add(this, [this, repeat] { Pay(repeat, CurrencyType::PetEgg, repeat, EggSource); });
        } else {
            button.SetText(gems >= price ? std::to_string(price) : fmt::format("<color=red>{}</color>", price));
            button.onClick.Add(this, [this, repeat, price] { Pay(repeat, CurrencyType::Gems, price, GemSource); });
        }
    };
    bind(*view.roll10xButton, *view.roll10xBadge, 10, TenPrice);
    bind(*view.roll1xButton, *view.roll1xBadge, 1, SinglePrice);
}

void PetCardRollController::Pay(int repeat, CurrencyType currency, int price, std::string_view source) {
    if (currency == CurrencyType::Gems && Balance(CurrencyType::Gems) < price) {
        PopupOfferManager::Instance()->AddPopupToQueue(PopupOfferType::GemTopUpOffers);
        return;
    }
    CurrencyManager::Instance()->SpendCurrency(currency, price, std::string(source));
    OnClickRollSummonPetCards(repeat);
    GameManager::Instance()->OnPetEggOpened.Invoke(repeat);
    OpenSummonPetCardPanel();
    SetRollButtons();
}

void PetCardRollController::OnClickRollSummonPetCards(int repeat) {
    lastRollResults = RollPets(repeat);
    AddSummonProgress(repeat);
    OpenSecondSlotIfReached();
    for (const PetData* pet : lastRollResults) GiveCards(*pet, 1);
    PetCardsManager& cards = *PetCardsManager::Instance();
    cards.UpdateAllCardDisplays();
    cards.ReSortCards();
}

void PetCardRollController::ForcedTutorialRoll(const PetData* forcedPet) {
    if (!forcedPet) return;
    lastRollResults = {forcedPet};
    AddSummonProgress(1);
    OpenSecondSlotIfReached();
    GiveCards(*forcedPet, 2);
    PetCardsManager& cards = *PetCardsManager::Instance();
    cards.UpdateAllCardDisplays();
    cards.ReSortCards();
    OpenSummonPetCardPanel();
    SetRollButtons();
}

std::vector<const PetData*> PetCardRollController::RollPets(int repeat) {
    std::vector<const PetData*> pets;
    for (int i = 0; i < repeat; ++i) {
        const Rarity rarity =
            PickWeightedRarity(SummonTable().Row(progress.currentLevel), petsByRarity, Random::Value());
        if (const PetData* pet = RandomPetOfRarity(petsByRarity, rarity)) pets.push_back(pet);
    }
    return pets;
}

void PetCardRollController::GiveCards(const PetData& pet, int count) {
    PetCardsManager& cards = *PetCardsManager::Instance();
    const PetCardSave save = cards.GetPetCard(pet);
    const bool full = save.petCardCount >= UpgradeCost(pet, save.level).cards;
    const PetCardStatusType status = save.petCardStatusType == PetCardStatusType::Locked && full
                                         ? PetCardStatusType::WaitingUnlock
                                         : PetCardStatusType::None;
    cards.SetPetSaveSettings_Scan(pet.petID, -1, SaturatingAdd(save.petCardCount, count), status);
}

void PetCardRollController::AddSummonProgress(int amount) {
    progress.Add(Thresholds(), amount);
    ApplySummonBarUI();
    SaveRollProgress();
}

void PetCardRollController::OpenSecondSlotIfReached() {
    PetCardsManager& cards = *PetCardsManager::Instance();
    if (progress.currentLevel != SummonSlotLevelIndex ||
        cards.GetPetSaveSettings().SlotPet(SummonSlot) != SummonLockedSlot)
        return;
    cards.SetPetCardSlotSave(SummonSlot, EmptySlot);
    PetsUIToThreeDSlotController& slots = *PetsUIToThreeDSlotController::Instance();
    slots.SetActiveAutoAllViewCameras();
    slots.SetSlots();
}

void PetCardRollController::LoadRollProgress() {
    progress = {.currentLevel = Prefs::GetInt(PP_LEVEL_KEY, 0),
                .summonProgress01 = Prefs::GetFloat(PP_NORM_01_KEY, 0),
                .summonProgress = Prefs::GetFloat(PP_NORM_KEY, 0)};
    progress.Clamp(Thresholds());
}

void PetCardRollController::SaveRollProgress() const {
    Prefs::SetInt(PP_LEVEL_KEY, progress.currentLevel);
    Prefs::SetFloat(PP_NORM_01_KEY, progress.summonProgress01);
    Prefs::SetFloat(PP_NORM_KEY, progress.summonProgress);
    Prefs::Flush();
}

void PetCardRollController::ApplySummonBarUI() {
    PetsView& view = PetsPanelManager::Instance()->View();
    view.summonLevelText->SetText(fmt::format("Lv. {}", progress.currentLevel + 1));
    if (progress.IsMaxLevel(Thresholds())) {
        view.summonBar->SetValue(1);
        view.summonBar->label->SetText("MAX.");
        return;
    }
    view.summonBar->SetValue(progress.summonProgress01);
    view.summonBar->label->SetText(PlainNumber(progress.summonProgress) + "/" +
                                   PlainNumber(ClampedAt(Thresholds(), progress.currentLevel)));
}

void PetCardRollController::OpenSummonPetCardPanel() {
    if (isPanelOpen) return;
    if (!reveal_) {
        reveal_ = std::make_unique<SummonRevealView>(BuildSummonRevealView(*UIManager::Instance()->overlayPanel));
        reveal_->tapToClose->onClickBound.Add(this, &PetCardRollController::CloseSummonPetCardPanel);
    }
    isPanelOpen = true;
    ClearCards();
    reveal_->overlay.Show();
    reveal_->egg->node().SetActive(true);
    reveal_->egg->node().SetScale(0.6f);
    reveal_->hint->SetText("");
    isEggAnimationPlaying = true;
    // The egg swells and shakes, then hatches.
    egg_ = Sequence(this)
               .Append(Tween::Scale(reveal_->egg, 1, 0.3f).SetEase(Ease::OutBack))
               .Append(Tween::PunchRotation(reveal_->egg, {0, 0, 18}, 0.8f, 8, 0.5f))
               .Append(Tween::Scale(reveal_->egg, 1.3f, 0.15f))
               .AppendCallback(this, [this] { OnEggAnimComplete(); });
}

void PetCardRollController::OnEggAnimComplete() {
    isEggAnimationPlaying = false;
    reveal_->egg->node().SetActive(false);
    RevealCards(false);
}

void PetCardRollController::ClearCards() {
    summonPetCardControllers.clear();
    if (reveal_) reveal_->grid->DestroyChildren();
}

void PetCardRollController::RevealCards(bool atOnce) {
    cards_.Kill();
    ClearCards();
    const PetCardsManager& cards = *PetCardsManager::Instance();
    for (const PetData* pet : lastRollResults) {
        SummonCardView card = BuildSummonCard(SummonRowFor(*reveal_->grid, Count(summonPetCardControllers)));
        card.background->color = PetsPanelManager::GetPetRarityColor(pet->rarity);
        card.icon->sprite = pet->icon;
        card.name->SetText(pet->petName);
        card.rarity->SetText(std::string(EnumName(pet->rarity)));
        card.level->SetText(fmt::format("Lv. {}", cards.GetPetLevel(*pet)));
        card.node->SetScale(atOnce ? 1 : 1.5f);
        summonPetCardControllers.push_back(card.node);
    }
    reveal_->hint->SetText("Tap to continue");
    if (atOnce) return;
    isCardsAnimationPlaying = true;
    Sequence sequence(this);
    sequence.AppendInterval(0.2f);
    for (const Ref<Node>& card : summonPetCardControllers) sequence.Join(Tween::Scale(card, 1, 0.3f));
    cards_ = sequence.AppendCallback(this, [this] { isCardsAnimationPlaying = false; });
}

void PetCardRollController::CloseSummonPetCardPanel() {
    if (!isPanelOpen) return;
    if (isEggAnimationPlaying) {
        egg_.Kill();
        OnEggAnimComplete();
        return;
    }
    if (isCardsAnimationPlaying) {
        isCardsAnimationPlaying = false;
        RevealCards(true);
        return;
    }
    isPanelOpen = false;
    ClearCards();
    reveal_->overlay.Hide();
}

namespace {

const SavedKey SavedKeys[] = {
    SavedKey::Carried({"PetRollSaveLvl", PetCardRollController::PP_LEVEL_KEY, 0}),
    SavedKey::Carried({"PetRollSaveNorm", PetCardRollController::PP_NORM_KEY, 0.0f}),
    SavedKey::Carried({"PetRollSaveNorm01", PetCardRollController::PP_NORM_01_KEY, 0.0f}),
};

}  // namespace
}  // namespace qs
