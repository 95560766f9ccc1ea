/*
 * Builds the pets page once, the first time it opens, and keeps its cards in step with the saved
 * records. InitData subscribes to card purchases and starts the data managers without needing a
 * page; InitUI runs it first, then makes one card per pet in table order and wires the buttons and
 * badges. After that, the Show methods copy records from PetCardsManager onto the cards and
 * reorder them. The card list itself stays in table order, and sorting moves only the nodes on
 * screen.
 */
#include "game/companions/pets/pets_panel_manager.h"

#include "game/companions/pets/pet_build_manager.h"
#include "game/companions/pets/pet_build_panel_controller.h"
#include "game/companions/pets/pet_card_controller.h"
#include "game/companions/pets/pet_card_roll_controller.h"
#include "game/companions/pets/pet_cards_manager.h"
#include "game/companions/pets/pet_level_rarity_controller.h"
#include "game/companions/pets/pet_shop_manager.h"
#include "game/companions/pets/pet_slots.h"
#include "game/companions/pets/pet_stats_controller.h"
#include "game/companions/pets/pets_info_panel_controller.h"
#include "game/companions/pets/pets_layout.h"
#include "game/core/cards/previlige_card_type.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/events/currency_events.h"
#include "game/core/events/events.h"
#include "game/core/game_config.h"
#include "game/core/game_mode.h"
#include "game/core/util/texts.h"
#include "game/progression/eras/chapter_manager.h"
#include "game/ui/currency/ui_collectable.h"
#include "game/ui/navigation/navigation_bar.h"
#include "game/ui/screens/ui_manager.h"
#include "game/ui/widgets/exclamation_mark.h"
#include "game/ui/widgets/rarity_look.h"

namespace qs {

PetsPanelManager::PetsPanelManager() = default;
PetsPanelManager::~PetsPanelManager() = default;

void PetsPanelManager::InitData() {
    // The flag is set before the work starts, so a second call, from the scene or from InitUI,
    // neither subscribes again nor restarts the managers.
    if (std::exchange(isDataInitialized, true)) return;
    TheEvents<CurrencyEvents>().OnPriviligeCardPurchased.Add(this, &PetsPanelManager::HandleOnPriveligeCardPurchase);
    PetCardsManager::Instance()->InitData();
    PetBuildPanelController::Instance()->InitData();
}

void PetsPanelManager::InitUI() {
    // The view doubles as the mark that the page is built, so each later opening leaves here and
    // keeps the same cards and listeners.
    if (view_) return;
    InitData();
    view_ = std::make_unique<PetsView>(BuildPetsView(*UIManager::Instance()->panelsPanel));
    for (const PetData& pet : PetCardsManager::GetPetDatas()) {
        PetCardController& card = BuildPetCard(*view_->cards);
        card.node().name = "Pet" + std::to_string(pet.petID);
        // These are starting values: ShowRecord later puts the saved status, level and count over
        // them. The pet has to be set here, as ShowRecord and CardOf pass over a card without pet
        // data.
        card.SetPetCardSettings(pet, PetCardStatusType::Locked, 1, pet.petNeedCardPerLevel, 0);
        // The level and the pet are read at the tap, not now, so the detail opens with the card's
        // current level rather than the 1 given above.
        card.button->onClickBound.Add(this, [&card] {
            PetsInfoPanelController::Instance()->SetActivePanel(card.GetLevel(), card.GetPetData(), true);
        });
        // A card's position here equals its pet's row in the table, which SortCards relies on to
        // turn an index into a card.
        cards_.push_back(card);
    }
    PetCardsManager::Instance()->ShowOnPage();
    PetCardRollController::Instance()->Init();
    PetsUIToThreeDSlotController::Instance()->Init();
    PetStatsController::Instance()->Init();
    PetBuildPanelController& build = *PetBuildPanelController::Instance();
    view_->buildButton->onClickBound.Add(this, [&build] { build.OpenPanel(); });
    view_->buildBadge->ToggleExlamation(PetBuildManager::Instance()->CheckIsThereEnoughCandy());
    view_->shopButton->onClickBound.Add(this, [] { PetShopManager::Instance()->OpenPanel(); });
    // Outside StandBy the badge keeps its last look, and the next currency or offer event in
    // StandBy corrects it. The lambda uses the view unchecked, so it may only be subscribed once
    // the page is built.
    const auto showShopBadge = [this] {
        if (CurrentGameState() == GameState::StandBy)
            view_->shopBadge->ToggleExlamation(PetShopManager::Instance()->AreAnyFreeRewardsClaimable());
    };
    // The events tell only of later changes, so the first state has to be set by hand.
    showShopBadge();
    CurrencyEvents& events = TheEvents<CurrencyEvents>();
    events.OnCurrencyCountChanged.Add(this, showShopBadge);
    events.OnTimedOfferPurchased.Add(this, showShopBadge);
}

// Without an entry for pets in the config the answer is 0, so no chapter index from 0 up counts as
// too early.
int PetsPanelManager::UnlockEra() {
    const FeaureUnlockData* unlock = Config().FindFeatureUnlock(FeatureType::Pet);
    return unlock ? unlock->unlockedEraIndex : 0;
}

void PetsPanelManager::OpenPanel() {
    // An open page is left as it is. The UIManager check has to come before InitUI, which uses its
    // panel without asking.
    if (!UsesNormalMetaSystems(CurrentGameMode()) || IsPanelOpen() || !UIManager::Instance()) return;
    InitUI();
    // Too early an era does not stop the page from opening; it opens with the lock cover on. With
    // an unlock index of 3, chapter indices 0 to 2 turn the cover on and 3 does not.
    if (ChapterManager::Instance()->CurrentChapterIndex() < UnlockEra()) {
        view_->lock.node->SetActive(true);
        view_->lock.label->SetText("<size=42>Unlocks at:</size>\n<color=yellow>" +
                                   Extentions::GetTimelineText(UnlockEra()) + "</color>");
    }
    FitPetCards(*view_);
    PetsUIToThreeDSlotController::Instance()->SetActiveAutoAllViewCameras();
    SetPetPanelCurrencyLabels();
    view_->page.Show();
}

void PetsPanelManager::ClosePanel() {
    if (!IsPanelOpen()) return;
    view_->page.Hide();
    // The pet's detail is opened from the cards but is a panel of its own, so hiding the page
    // would not take it along.
    PetsInfoPanelController::Instance()->Close();
}

// The view is tested first, so this can be asked before the page exists; ClosePanel relies on
// that.
bool PetsPanelManager::IsPanelOpen() const { return view_ && view_->page.IsShown(); }

// Asks only the managers and never the view, so a badge elsewhere can use it before the page is
// built. Before the unlock era it is false even if eggs or free rewards are waiting.
bool PetsPanelManager::AreAnyActionsAvailable() const {
    if (ChapterManager::Instance()->CurrentChapterIndex() < UnlockEra()) return false;
    return PetBuildManager::Instance()->CheckIsThereEnoughCandy() ||
           CurrencyManager::Instance()->GetCurrencyCount(CurrencyType::PetEgg) > 0 ||
           PetCardsManager::Instance()->CanAnyPetBeUpgradedOrUnlocked() ||
           PetShopManager::Instance()->AreAnyFreeRewardsClaimable();
}

void PetsPanelManager::ShowNavigationBar() {
    NavigationBar::Instance()->ShowNavigationBar();
    SetPetPanelCurrencyLabels();
}

Color PetsPanelManager::GetPetRarityColor(Rarity rarity) { return RarityFrameColor(rarity); }

void PetsPanelManager::SetPetPanelCurrencyLabels() {
    UICollectable::Instance()->SetCurrencyLabels({CurrencyType::Gems, CurrencyType::PetEgg, CurrencyType::PetFood},
                                                 LayoutAxisType::Horizontal);
}

namespace {

void ShowRecord(PetCardController& card) {
    if (!card.GetPetData()) return;
    const PetData& pet = *card.GetPetData();
    const PetCardSave save = PetCardsManager::Instance()->GetPetCard(pet);
    // The cards needed come from the upgrade cost at the saved level, so they change as the pet
    // levels up; the fixed number given when the page was built does not last.
    card.SetPetCardSettings(pet, save.petCardStatusType, save.level, UpgradeCost(pet, save.level).cards,
                            save.petCardCount);
}

}  // namespace

void PetsPanelManager::ShowCards() {
    for (const Ref<PetCardController>& card : cards_) ShowRecord(*card);
    SortCards();
}

// An id without a card changes no card, but the order is still worked out again.
void PetsPanelManager::ShowCard(int petId) {
    if (const Ref<PetCardController> card = CardOf(petId)) ShowRecord(*card);
    SortCards();
}

// Touches only the status, leaving the level and card count on screen as they were; use ShowCard
// when those may have changed too.
void PetsPanelManager::ShowStatus(int petId) {
    const Ref<PetCardController> card = CardOf(petId);
    if (card && card->GetPetData())
        card->SetStatus(PetCardsManager::Instance()->GetPetCardStatusType(*card->GetPetData()));
    SortCards();
}

// Each entry of the order is a table index, and its position is the place on screen. An order of
// {2, 0, 1} puts cards_[2] first, cards_[0] second and cards_[1] third. Places are filled from the
// front, so a card already placed is not pushed on by the next.
void PetsPanelManager::SortCards() {
    const std::vector<int> order =
        CardOrder(PetCardsManager::GetPetDatas(), PetCardsManager::Instance()->GetPetSaveSettings());
    for (int i = 0; i < Count(order); ++i) {
        // Before the page is built the list is empty and every index fails this test, so the Show
        // methods do nothing to the page then.
        if (HasIndex(cards_, order[i])) cards_[order[i]]->node().SetSiblingIndex(i);
    }
}

Ref<PetCardController> PetsPanelManager::CardOf(int petId) const {
    for (const Ref<PetCardController>& card : cards_) {
        if (card->GetPetData() && card->GetPetData()->petID == petId) return card;
    }
    return {};
}

void PetsPanelManager::HandleOnPriveligeCardPurchase(PreviligeCardType type, PreviligeCardRarity rarity) {
    if (type != PreviligeCardType::Pets || rarity != PreviligeCardRarity::Basic) return;
    // The slot is opened in the data whether or not there is a page, and before the redraw, so
    // that SetSlots finds it open. Without a page there is nothing to redraw.
    PetCardsManager::Instance()->OpenCardSlot();
    if (view_) PetsUIToThreeDSlotController::Instance()->SetSlots();
}

}  // namespace qs
