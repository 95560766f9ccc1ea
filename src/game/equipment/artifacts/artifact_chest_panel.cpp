/*
 * Lets the player pick a kind of chest and opens all the counted chests of that kind in one go.
 * BuildArtifactChestPanel lays out the view and its selectors; Init then caches the artifacts by
 * rarity and connects the open button and the selectors. Selectors, arrows and OpenPanel all lead
 * to SetChestDetails, which sets _selectedId and redraws what depends on it. Both open handlers go
 * through OpenChests, which rolls the cards, saves them, empties the chest balance and hands the
 * ids to the reveal.
 */
#include "game/equipment/artifacts/artifact_chest_panel.h"

#include <fmt/format.h>

#include <array>

#include "engine/base/random.h"
#include "game/core/events/equipment_events.h"
#include "game/core/events/events.h"
#include "game/equipment/artifacts/artifact_chest_reveal.h"
#include "game/equipment/artifacts/artifact_chest_save_manager.h"
#include "game/equipment/artifacts/artifact_panel_manager.h"
#include "game/equipment/artifacts/artifact_save_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/navigation/open_buttons.h"

namespace qs {
namespace {

constexpr float ChosenLift = 25, ChosenScale = 1.25f, SelectorGap = 200;

ArtifactChestSaveManager& Chests() { return *ArtifactChestSaveManager::Instance(); }

}  // namespace

// A selector

void ArtifactChestButtonItemController::Init(const ArtifactChestDataSO& chest) {
    // Init runs again after an opening, when the button may be lifted and enlarged. Only the first
    // call may record the resting place, or the resets would return to the lifted one.
    if (!std::exchange(_once, true)) {
        _initialChestPosition = node().AnchoredPosition();
        _initialChestScale = node().Scale();
    }
    chestIcon->sprite = chest.closedChestIcon;
    countTMP->SetText(fmt::format("x{}", Chests().GetChestCount(chest.chestId)));
}

void ArtifactChestButtonItemController::AddListenerToChestButton(std::function<void()> action) {
    // Clearing first leaves a single action however often this is called, but it also drops
    // whatever else was listening on onClick.
    chestButton->onClick.Clear();
    chestButton->onClick.Add(this, std::move(action));
}

// Relative to where the button stands now, so calls add up: two lifts of 25 make 50.
void ArtifactChestButtonItemController::MoveChest(float x, float y) {
    node().SetAnchoredPosition(node().AnchoredPosition() + Vec2(x, y));
}

// Absolute, unlike MoveChest: setting 1.25 twice still gives 1.25.
void ArtifactChestButtonItemController::SetChestScale(float scale) { node().SetScale({scale, scale, 1}); }
void ArtifactChestButtonItemController::ResetChestScale() { node().SetScale(_initialChestScale); }
void ArtifactChestButtonItemController::ResetChestPosition() { node().SetAnchoredPosition(_initialChestPosition); }

// The panel

ArtifactChestPanelManager& BuildArtifactChestPanel(Node& layer) {
    ArtifactChestPanelView view{.panel = kit::Popup(layer, "Artifact Chests", Theme::Purple, {660, 1080})};
    Node& body = *view.panel.body;
    view.chestNameTMP = kit::InkLabel(body, "", 40, At::TopStrip(50, 4));
    Image& stage = kit::Card(body, Theme::Navy, At::TopStrip(320, 64));
    kit::Rays(stage, Theme::Gold.WithAlpha(0.25f), At::Center(320, 320));
    view.chestImage = kit::Icon(stage, "bronze_chest", At::Center(250, 250));
    view.leftButton = kit::Named("Previous", kit::IconButton(stage, "arrow_left", Theme::Indigo, At::Left(84, 84, 16)));
    view.rightButton = kit::Named("Next", kit::IconButton(stage, "arrow_right", Theme::Indigo, At::Right(84, 84, 16)));
    view.chestRarityTMP_1 = kit::InkLabel(body, "", 26, At::TopStrip(36, 400, 10, 10));
    view.chestRarityTMP_2 = kit::InkLabel(body, "", 26, At::TopStrip(36, 440, 10, 10));
    view.openChestButton =
        kit::Named("OpenChest", kit::Button(body, "Open\nChest", Theme::Green, At::Top(340, 130, 0, 494)));
    view.openChestButton->label->wrap = true;
    for (const ArtifactChestDataSO& chest : Artifacts().chests) {
        // Centres the row on id 1: ids 0, 1 and 2 stand at x = -200, 0 and 200.
        const float x = SelectorGap * (static_cast<float>(chest.chestId) - 1);
        kit::TileButton& button =
            kit::Named(fmt::format("Chest{}", chest.chestId),
                       kit::IconButton(body, chest.closedChestIcon, Theme::Indigo, At::Bottom(160, 170, x, 60)));
        auto& selector = button.node().Add<ArtifactChestButtonItemController>();
        selector.chestButton = button;
        selector.chestIcon = button.icon;
        selector.countTMP = kit::Label(button, "x0", 30, At::BottomStrip(40, -4));
        // Selectors follow the order of Artifacts().chests and are later indexed by position and
        // by chest id, so chest i has to stand at position i.
        view.chestButtonItemControllers.push_back(selector);
    }
    return view.panel.root->Add<ArtifactChestPanelManager>(view);
}

ArtifactChestPanelManager::ArtifactChestPanelManager(const ArtifactChestPanelView& view) : view_(view) {
    view_.panel.close->onClickBound.Add(this, &ArtifactChestPanelManager::ClosePanel);
    view_.leftButton->onClickBound.Add(this, &ArtifactChestPanelManager::OnLeftButtonClicked);
    view_.rightButton->onClickBound.Add(this, &ArtifactChestPanelManager::OnRightButtonClicked);
}

// ArtifactSaveManager has to exist by now, because its definitions fill the cache that the normal
// rolls draw from.
void ArtifactChestPanelManager::Init() {
    _artifactsByRarityCache =
        CacheArtifactsByRarity(ArtifactSaveManager::Instance()->Collection().ArtifactDefinitions());
    // A run-time listener: the tutorial takes the button over for a while.
    view_.openChestButton->onClick.Add(this, [this] { OnOpenChestButtonClicked(); });
    SetChestButtonItemControllers();
    const auto& chests = Artifacts().chests;
    // The empty check has to come first: with no chests the upper bound would be -1, below the
    // lower one, which std::clamp does not allow.
    if (!chests.empty()) SetChestDetails(chests[std::clamp(_selectedId, 0, Count(chests) - 1)].chestId);
}

void ArtifactChestPanelManager::SetChestButtonItemControllers() {
    const auto& chests = Artifacts().chests;
    // Stops at the shorter of the two lists, so neither is read past its end.
    for (int i = 0; i < Count(view_.chestButtonItemControllers) && i < Count(chests); ++i) {
        ArtifactChestButtonItemController& selector = *view_.chestButtonItemControllers[i];
        selector.Init(chests[i]);
        // The id is copied into the listener, since i is gone by the time of a click.
        selector.AddListenerToChestButton([this, id = chests[i].chestId] { SetChestDetails(id); });
    }
}

// Takes a position in the list, not a chest id. Every selector goes back to rest before the chosen
// one is lifted; as MoveChest is relative, choosing the same chest twice would otherwise lift it
// by 50 instead of 25.
void ArtifactChestPanelManager::SetChestButtonItemControllersInteractable(int index) {
    for (int i = 0; i < Count(view_.chestButtonItemControllers); ++i) {
        ArtifactChestButtonItemController& selector = *view_.chestButtonItemControllers[i];
        selector.ResetChestScale();
        selector.ResetChestPosition();
        // The chosen one stays lit rather than greyed; choosing it again does nothing new.
        selector.chestButton->SetColor(i == index ? Theme::Gold : Theme::Indigo);
        if (i != index) continue;
        selector.MoveChest(0, ChosenLift);
        selector.SetChestScale(ChosenScale);
    }
}

// Takes a chest id and turns it into the position kept in _selectedId. An unknown id returns
// before anything is changed.
void ArtifactChestPanelManager::SetChestDetails(int chestId) {
    const auto& chests = Artifacts().chests;
    const auto found = std::ranges::find(chests, chestId, &ArtifactChestDataSO::chestId);
    if (found == chests.end()) return;
    const ArtifactChestDataSO& chest = *found;
    _selectedId = static_cast<int>(found - chests.begin());
    SetChestButtonItemControllersInteractable(_selectedId);
    // The id serves as an index here, and the check keeps one outside the selectors from reaching
    // the vector.
    if (chestId >= 0 && chestId < Count(view_.chestButtonItemControllers)) {
        view_.chestButtonItemControllers[chestId]->countTMP->SetText(
            fmt::format("x{}", Chests().GetChestCount(chestId)));
    }
    view_.chestNameTMP->SetText(chest.chestName);
    view_.chestImage->sprite = chest.closedChestIcon;
    UpdateOpenChestButtonState(chest);
    const std::vector<std::string> odds = ChestOddsLines(chest, Artifacts().rarityColors);
    const std::array lines{view_.chestRarityTMP_1, view_.chestRarityTMP_2};
    // There is room for two lines: a single odds line hides the second label, and a third would
    // not be shown.
    for (int i = 0; i < Count(lines); ++i) {
        lines[i]->node().SetActive(i < Count(odds));
        if (i < Count(odds)) lines[i]->SetText(odds[i]);
    }
    UpdateNavigationButtons();
}

void ArtifactChestPanelManager::UpdateNavigationButtons() {
    // With three chests, the left arrow is off at position 0 and the right one at position 2.
    view_.leftButton->interactable = _selectedId > 0;
    view_.rightButton->interactable = _selectedId < Count(Artifacts().chests) - 1;
}

void ArtifactChestPanelManager::UpdateOpenChestButtonState(const ArtifactChestDataSO& chest) {
    const bool hasChests = Chests().GetChestCount(chest.chestId) > 0;
    view_.openChestButton->interactable = hasChests;
    view_.openChestButton->SetText(hasChests ? "Open\nChest" : "No Chests\nAvailable");
    view_.openChestButton->label->color = hasChests ? Color::White : Color{1, 0, 0, 1};
}

void ArtifactChestPanelManager::OnLeftButtonClicked() {
    if (_selectedId <= 0) return;
    // The position is stepped first, and SetChestDetails then finds it again through the chest's
    // id.
    SetChestDetails(Artifacts().chests[--_selectedId].chestId);
}

void ArtifactChestPanelManager::OnRightButtonClicked() {
    const auto& chests = Artifacts().chests;
    if (_selectedId >= Count(chests) - 1) return;
    SetChestDetails(chests[++_selectedId].chestId);
}

std::optional<int> ArtifactChestPanelManager::GetRandomArtifactByChestId(int chestId) const {
    const ArtifactChestDataSO* chest = Artifacts().FindChest(chestId);
    if (!chest) return std::nullopt;
    // Drawn in its own statement because C++ does not fix the order in which arguments are
    // evaluated; this way the first random value is the rarity's and the second is the other
    // roll's.
    const float rarityRoll = Random::Value();
    return RollArtifactChest(*chest, _artifactsByRarityCache, rarityRoll, Random::Value());
}

void ArtifactChestPanelManager::OnOpenChestButtonClicked() {
    OpenChests([this](int chestId) { return GetRandomArtifactByChestId(chestId); });
}

void ArtifactChestPanelManager::OnOpenChestButtonClicked(const ArtifactItemDataSO& artifact) {
    const int id = artifact.artifactId;
    const bool isKnown = ArtifactSaveManager::Instance()->Collection().FindDefinition(id) != nullptr;
    // Whether the artifact is known is settled once, before the loop. For an unknown one every
    // roll is empty, so the chests are spent and no card is added.
    OpenChests([id, isKnown](int) { return isKnown ? std::optional(id) : std::nullopt; });
}

// Opens as many chests as GetChestCount reports, calling roll once for each. With three chests and
// one empty roll, two ids reach the reveal and all three chests are gone. The same artifact may
// come up more than once, and each time adds one card.
void ArtifactChestPanelManager::OpenChests(const std::function<std::optional<int>(int chestId)>& roll) {
    const auto& chests = Artifacts().chests;
    if (_selectedId < 0 || _selectedId >= Count(chests)) return;
    const ArtifactChestDataSO& chest = chests[_selectedId];
    const int count = Chests().GetChestCount(chest.chestId);
    m_rewardsCache.clear();
    if (count > 0) {
        ArtifactSaveManager& save = *ArtifactSaveManager::Instance();
        for (int i = 0; i < count; ++i) {
            // A roll that gives nothing spends its chest all the same.
            const std::optional<int> card = roll(chest.chestId);
            if (!card) continue;
            m_rewardsCache.push_back(*card);
            save.Collection().AddCardCount(*card, 1);
        }
        // Saved once after the loop, and ahead of the spending, so that no chest is taken while
        // its card is still unsaved.
        save.SaveToPrefs();
        // Every chest of the kind is gone, even those above a cap.
        Chests().SetChestCount(chest.chestId, 0);
        // The sets, the listeners and the badge are told only now, when both the cards and the
        // balance have their new values.
        ArtifactPanelManager::Instance()->RefreshSets();
        TheEvents<EquipmentEvents>().OnArtifactChestOpened.Invoke(chest);
        if (const auto tab = GearPanelOpenButton::Instance()) tab->HandleExclamation();
        ArtifactChestAnimationController& reveal = ArtifactPanelManager::Instance()->Reveal();
        // The reveal reads the ids and the chest when it starts, so both are set before
        // StartAnimation.
        reveal.SetRewardsCache(m_rewardsCache);
        reveal.SetChestData(chest.chestId);
        reveal.StartAnimation();
    }
    // Reached with nothing to open as well; the button and the count are then simply redrawn from
    // the balance.
    UpdateOpenChestButtonState(chest);
    if (_selectedId < Count(view_.chestButtonItemControllers))
        view_.chestButtonItemControllers[_selectedId]->Init(chest);
}

void ArtifactChestPanelManager::OpenPanel() {
    // A repeated open, like a repeated close, returns here, which keeps modal_.Enter and
    // modal_.Leave paired.
    if (std::exchange(_isPanelOpen, true)) return;
    view_.panel.root->SetAsLastSibling();
    view_.panel.Show();
    // Each SetChestDetails call moves the choice, hence the backward loop: three chests are chosen
    // as 2, 1, 0, and the first one remains.
    const auto& chests = Artifacts().chests;
    // Every selector shows its count, and the first chest is chosen.
    for (int i = Count(chests) - 1; i >= 0; --i) SetChestDetails(chests[i].chestId);
    modal_.Enter({CurrencyType::StarDust});
}

void ArtifactChestPanelManager::ClosePanel() {
    if (!std::exchange(_isPanelOpen, false)) return;
    view_.panel.Hide();
    modal_.Leave();
    // Openings may have changed the badges while the panel was up. The page is checked because
    // closing can happen without one.
    if (const auto page = ArtifactPanelManager::Instance()) page->HandleUpdateExclamationMarks();
}

}  // namespace qs
