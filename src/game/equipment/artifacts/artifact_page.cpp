/*
 * Builds and drives the artifacts' sub page and the popup that shows one artifact. The Build
 * functions create the nodes once and store references to them; Open and Init later fill those
 * nodes from the catalogue and the saved collection. A tap on a cell passes its artifact id to the
 * stats panel manager, while the popup remembers the id it was opened with for its Unlock and
 * StarUp buttons. Both purchases change the shared collection, save it, redraw the popup through
 * Init and then raise an event, in that order.
 */
#include "game/equipment/artifacts/artifact_page.h"

#include <fmt/format.h>

#include "engine/base/enum_names.h"
#include "engine/ui/scroll_view.h"
#include "game/core/analytics/gameplay_stats_manager.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/events/equipment_events.h"
#include "game/core/events/events.h"
#include "game/core/game_config.h"
#include "game/core/util/feature_gate.h"
#include "game/core/util/texts.h"
#include "game/equipment/artifacts/artifact_panel_manager.h"
#include "game/equipment/artifacts/artifact_save_manager.h"
#include "game/equipment/artifacts/artifact_sets_manager.h"
#include "game/equipment/artifacts/artifact_stats_panel_manager.h"
#include "game/run/levels/run_progress.h"
#include "game/ui/kit/kit.h"
#include "game/ui/widgets/exclamation_mark.h"

namespace qs {
namespace {

constexpr float SubTabRoom = 250, CellSize = 150, RowHeight = 320, EffectWidth = 300;
// MostStars sets how many star icons a cell and the popup are built with, so a higher star level
// shows no further icon. Tiers sets how many effect labels a set's row gets.
constexpr int MostStars = 10, Tiers = 4;

ArtifactCollection& Collection() { return ArtifactSaveManager::Instance()->Collection(); }
int StarDust() { return Balance(CurrencyType::StarDust); }
Color RarityColor(Rarity rarity) { return ColorOf(Artifacts().rarityColors, rarity); }
std::string Short(double value) { return Extentions::ToShortString(value, 1); }
// Holding exactly the price is enough: 5 held for a price of 5 is white, 4 is red.
std::string Priced(int held, int price) {
    return fmt::format("<color={}>{}/{}</color>", held >= price ? "white" : "red", Short(held), Short(price));
}

// Lays out the cell and hands its parts to the controller, without reading the save. The 36 units
// added to the cell's height leave room below the square tile for the 32 high name strip.
ArtifactSetItemController& BuildCell(Node& parent, const ArtifactItemDataSO& artifact) {
    Node& node = kit::Area(parent, fmt::format("Artifact{}", artifact.artifactId), At::Size(CellSize, CellSize + 36));
    auto& cell = node.Add<ArtifactSetItemController>();
    cell.artifactId = artifact.artifactId;
    cell.platformImage = kit::Tile(node, RarityColor(artifact.artifactRarity), At::Top(CellSize, CellSize));
    cell.itemImage =
        kit::Icon(*cell.platformImage, artifact.artifactIcon, At::Center(CellSize * 0.62f, CellSize * 0.62f, 0, 8));
    cell.fragmentSliced = kit::Bar(*cell.platformImage, Theme::Green, At::BottomStrip(30, 8, 12, 12));
    // Keeps the bar's node next to the bar itself, so that the whole bar can be switched on or
    // off.
    cell.fragmentGo = cell.fragmentSliced->node();
    cell.starsGo = kit::Grid(*cell.platformImage, {22, 22}, MostStars / 2, 2, At::BottomStrip(46, 6, 10, 10));
    for (int i = 0; i < MostStars; ++i)
        cell.starGos.push_back(kit::Icon(*cell.starsGo, "star", At::Size(22, 22)).node());
    cell.lockImage = kit::Icon(*cell.platformImage, "lock", At::TopLeft(40, 40, 6, 6)).node();
    kit::InkLabel(node, artifact.artifactName, 20, At::BottomStrip(32, 0));
    cell.button = kit::Tappable(*cell.platformImage);
    cell.exclamationMark = kit::Badge(*cell.platformImage);
    return cell;
}

ArtifactItemSetController& BuildSetRow(Node& list, const ArtifactItemSetDataSO& set) {
    Image& card = kit::Named(set.setName, kit::Card(list, Theme::White, At::Strip(RowHeight)));
    auto& row = card.node().Add<ArtifactItemSetController>();
    row.setId = set.setId;
    row.setNameTMP = kit::Label(card, set.setName, 32, At::TopStrip(40, 8, 20, 20), Align::Left);
    row.setNameTMP->color = RarityColor(set.setRarity);
    Node& effects = kit::Grid(card, {EffectWidth, 28}, 2, 4, At::TopStrip(60, 50, 20, 20));
    for (int tier = 0; tier < Tiers; ++tier) {
        // The labels start empty and are stored in tier order, so the index in basicEffectTMPs is
        // the tier.
        row.basicEffectTMPs.push_back(kit::InkLabel(effects, "", 22, At::Size(EffectWidth, 28), Align::Left));
    }
    Node& cells = kit::Row(card, Theme::Gap, At::BottomStrip(CellSize + 36, 12));
    for (const int member : set.setDataSOList) {
        // Members that the catalogue does not know are skipped, so a row can have fewer cells than
        // its set has members.
        if (const ArtifactItemDataSO* artifact = Artifacts().FindArtifact(member))
            row.artifactSetItemControllers.push_back(BuildCell(cells, *artifact));
    }
    return row;
}

}  // namespace

// Builds the page from the catalogue's sets, in their order there. The rows are children of the
// scroll list's content, while the chest and shop buttons hang on the page's root and so stay
// outside the list.
ArtifactPage& BuildArtifactPage(Node& layer) {
    auto& page = kit::Area(layer, "Artifacts").Add<ArtifactPage>();
    page.page = kit::TabPage(page, "Artifacts", Theme::Indigo, SubTabRoom);
    Node& body = *page.page.body;
    page.setList = kit::ScrollList(body, Theme::Gap);
    for (const ArtifactItemSetDataSO& set : Artifacts().sets)
        page.sets.push_back(BuildSetRow(*page.setList->content, set));
    page.openChestPanelButton = kit::Named(
        "ArtifactChests", kit::SideButton(*page.page.root, "bronze_chest", "Chests", At::TopLeft(96, 96, 24, 84)));
    page.openChestButtonExclamationMark = kit::Badge(*page.openChestPanelButton);
    page.shopButton =
        kit::Named("ArtifactShop", kit::SideButton(*page.page.root, "shop", "Shop", At::TopRight(96, 96, 24, 84)));
    page.shopButtonExclamationMark = kit::Badge(*page.shopButton);
    // Stays empty when the config has no unlock entry for the artifacts; the cover is built either
    // way, because Open switches it without a null check.
    std::string reason;
    if (const FeaureUnlockData* unlock = Config().FindFeatureUnlock(FeatureType::Artifacts))
        reason = "Unlocks at " + Extentions::GetTimelineText(unlock->unlockedEraIndex);
    page.lockRectGo = kit::LockCover(body, reason).node;
    page.lockRectGo->SetActive(false);
    for (const Ref<ArtifactItemSetController>& row : page.sets) {
        for (const Ref<ArtifactSetItemController>& cell : row->artifactSetItemControllers) {
            // The id is copied into the handler because the loop's cell reference is gone by the
            // time of a tap.
            cell->button->onClickBound.Add(
                page, [id = cell->artifactId] { ArtifactStatsPanelManager::Instance()->OpenPanel(id); });
        }
    }
    return page;
}

// Called for each opening of the page. The era is checked again here, so a page built while the
// artifacts were locked loses its cover once they are open.
void ArtifactPage::Open() {
    page.Show();
    const bool isOpen = ArtifactPanelManager::AreArtifactsOpen();
    lockRectGo->SetActive(!isOpen);
    // The chest and shop buttons lie outside the covered body, so they have to be hidden
    // separately while the artifacts are locked.
    openChestPanelButton->node().SetActive(isOpen);
    shopButton->node().SetActive(isOpen);
    ArtifactSetsManager::Instance()->RefreshAllSets();
    setList->ScrollToTop();
}

void ArtifactPage::Close() { page.Hide(); }

// The detail popup

ArtifactDetailPopup& BuildArtifactDetailPopup(Node& layer) {
    // Only the popup's frame is set here; the other references start empty and are filled below,
    // before the view is copied into the component at the end.
    ArtifactDetailView view{.popup = kit::Popup(layer, "Artifact", Theme::Purple, {660, 1000})};
    Node& body = *view.popup.body;
    view.itemBgImage = kit::Tile(body, Theme::Grey, At::Top(200, 200, 0, 10));
    view.itemImage = kit::Icon(*view.itemBgImage, {}, At::Center(140, 140));
    view.rarityTMP = kit::Label(body, "", 34, At::TopStrip(44, 220));
    Node& stars = kit::Row(body, 4, At::TopStrip(40, 266));
    for (int i = 0; i < MostStars; ++i) view.starGos.push_back(kit::Icon(stars, "star", At::Size(36, 36)));

    Image& effect = kit::Card(body, Theme::Navy, At::TopStrip(150, 320));
    view.starLevelEffectImage = kit::Icon(effect, {}, At::TopLeft(40, 40, 20, 10));
    view.starLevelEffectTypeTMP = kit::Label(effect, "", 30, At::TopStrip(40, 10, 70, 20), Align::Left);
    view.starLevelCurrentTierTMP = kit::Label(effect, "", 28, At::Left(220, 40, 20, -10), Align::Left);
    view.starLevelNextTierTMP = kit::Label(effect, "", 28, At::Right(240, 40, 20, -10), Align::Right);
    view.starLevelCurrentTierValueTMP = kit::Label(effect, "", 28, At::BottomLeft(280, 40, 20, 10), Align::Left);
    view.starLevelNextTierValueTMP = kit::Label(effect, "", 28, At::BottomRight(300, 40, 20, 10), Align::Right);

    Image& passive = kit::Card(body, Theme::White, At::TopStrip(210, 486));
    view.passiveEffectGo = passive.node();
    view.missionText = kit::InkLabel(passive, "", 24, At::TopStrip(64, 10, 20, 20), Align::Left);
    view.rewardText = kit::InkLabel(passive, "", 24, At::TopStrip(34, 80, 20, 20), Align::Left);
    view.limitText = kit::InkLabel(passive, "", 24, At::TopStrip(34, 118, 20, 20), Align::Left);
    view.obtainedText = kit::InkLabel(passive, "", 24, At::TopStrip(34, 156, 20, 20), Align::Left);

    view.unlockButton = kit::Named("Unlock", kit::Button(body, "UNLOCK", Theme::Green, At::Bottom(400, 120, 0, 10)));
    view.unlockButtonCardCountTMP = kit::Label(*view.unlockButton, "", 26, At::BottomStrip(34, 10));
    // Shifts the caption off the button's centre to leave room for the card count at the bottom
    // edge.
    view.unlockButton->label->node().SetAnchoredPosition({0, 16});
    view.unlockButtonExclamationMark = kit::Badge(*view.unlockButton);
    // Takes the same place as the unlock button. SetButtons shows one of the two, depending on
    // whether the artifact is unlocked.
    view.starUpButton = kit::Named("StarUp", kit::Button(body, "STAR UP", Theme::Gold, At::Bottom(400, 120, 0, 10)));
    view.starUpButtonCardCountTMP = kit::Label(*view.starUpButton, "", 24, At::BottomLeft(180, 34, 16, 10));
    view.starUpButtonStarDustCountTMP = kit::Label(*view.starUpButton, "", 24, At::BottomRight(180, 34, 16, 10));
    view.starUpButton->label->node().SetAnchoredPosition({0, 16});
    view.starUpButtonExclamationMark = kit::Badge(*view.starUpButton);
    return view.popup.root->Add<ArtifactDetailPopup>(view);
}

ArtifactDetailPopup::ArtifactDetailPopup(const ArtifactDetailView& view) : view_(view) {
    // Bound once for the popup's lifetime, on onClickBound. SetButtons clears and refills onClick
    // on the other two buttons at each redraw.
    view_.popup.close->onClickBound.Add(this, &ArtifactDetailPopup::ClosePanel);
}

// Can be called for another artifact each time, as Init rewrites what the popup shows. An unknown
// id returns before anything changes, so a popup already open keeps its artifact.
void ArtifactDetailPopup::OpenPanel(int artifactId) {
    const ArtifactItemDataSO* artifact = Collection().FindDefinition(artifactId);
    if (!artifact) return;
    // Stored for Unlock and StarUp, which get no argument from the button and look the artifact up
    // by this id.
    artifactId_ = artifactId;
    view_.popup.root->SetAsLastSibling();
    view_.popup.Show();
    modal_.Enter({CurrencyType::StarDust});
    Init(*artifact);
}

// Leaves the modal scope that OpenPanel entered; hiding the popup without this would leave the
// scope entered.
void ArtifactDetailPopup::ClosePanel() {
    view_.popup.Hide();
    modal_.Leave();
}

// Redraws the whole popup from the definition and the current save. Besides OpenPanel, StarUp and
// Unlock call it after their change, so it must give the same result however often it runs.
void ArtifactDetailPopup::Init(const ArtifactItemDataSO& artifact) {
    // A negative level is shown as 0, which keeps the tier texts and the effect value in range.
    const int level = std::max(Collection().GetStarLevel(artifact.artifactId), 0);
    view_.popup.title->SetText(artifact.artifactName);
    view_.rarityTMP->SetText(std::string(EnumName(artifact.artifactRarity)));
    view_.rarityTMP->color = ColorOf(Artifacts().badgeRarityColors, artifact.artifactRarity);
    view_.itemImage->sprite = artifact.artifactIcon;
    view_.itemBgImage->color = RarityColor(artifact.artifactRarity);
    const int most = std::max(artifact.MaxStarLevel(), 0);
    // As many stars as it has, in a centred row.
    for (int i = 0; i < Count(view_.starGos); ++i) view_.starGos[i]->node().SetActive(i < std::min(level, most));
    const auto& icons = Artifacts().effectIcons;
    const auto icon = std::ranges::find(icons, artifact.artifactStarLevelEffectType,
                                        &ArtifactStarUpLevelEffectIconStruct::artifactStarLevelEffectType);
    // An effect type without an entry in the icon table gets an empty sprite, since end() must not
    // be dereferenced.
    view_.starLevelEffectImage->sprite = icon == icons.end() ? Sprite{} : icon->icon;
    view_.starLevelEffectTypeTMP->SetText(std::string(EnumName(artifact.artifactStarLevelEffectType)));
    SetTiers(artifact, level);
    SetPassive(artifact);
    SetButtons(artifact);
}

// Shows the current level beside the next one, or the current level alone at the top. The top
// level is one less than the number of star rows: with 6 rows, level 3 shows X3 and X4, level 4
// shows X4 and MAX, and level 5 shows X5 (MAX) with the next column hidden.
void ArtifactDetailPopup::SetTiers(const ArtifactItemDataSO& artifact, int level) {
    const auto value = [&](int at) { return "+" + Short(StarLevelEffectValue(artifact, at)) + "%"; };
    const int rows = Count(artifact.artifactStarUpStructs);
    // With no star rows the right side is -1, so level 0 counts as the top and no next level is
    // looked up.
    const bool isMax = level >= rows - 1;
    view_.starLevelNextTierTMP->node().SetActive(!isMax);
    view_.starLevelNextTierValueTMP->node().SetActive(!isMax);
    if (isMax) {
        view_.starLevelCurrentTierTMP->SetText(fmt::format("X{} (<color=green>MAX</color>)", level));
        view_.starLevelCurrentTierValueTMP->SetText(value(level) + " (<color=green>MAX</color>)");
        return;
    }
    const bool nextIsMax = level == rows - 2;
    view_.starLevelCurrentTierTMP->SetText(fmt::format("X{}", level));
    view_.starLevelNextTierTMP->SetText(nextIsMax ? "<color=green>MAX</color>" : fmt::format("X{}", level + 1));
    view_.starLevelCurrentTierValueTMP->SetText(value(level));
    view_.starLevelNextTierValueTMP->SetText(value(level + 1) + (nextIsMax ? " (<color=green>MAX</color>)" : ""));
}

void ArtifactDetailPopup::SetPassive(const ArtifactItemDataSO& artifact) {
    // Hides the whole card when there is no passive; the return below then keeps front() from
    // being called on an empty list.
    view_.passiveEffectGo->SetActive(!artifact.artifactPassiveEffectStructs.empty());
    if (artifact.artifactPassiveEffectStructs.empty()) return;
    const ArtifactPassiveEffectStruct& row = artifact.artifactPassiveEffectStructs.front();
    ArtifactItemSave& save = Collection().GetOrCreateSaveItem(artifact.artifactId);
    const auto stats = GameplayStatsManager::Instance();
    // Progress counts from the stat value stored at the unlock. A locked artifact or a missing
    // slot gives zero progress, so the card can be filled before the unlock as well.
    const PassiveProgress progress = PassiveProgressOf(
        row, save.passiveEffectSaves.empty() ? nullptr : &save.passiveEffectSaves.front(),
        save.status == ArtifactItemStatusType::Unlocked, stats ? stats->GetStat(row.conditionType) : 0);
    view_.missionText->SetText(PassiveMissionText(row, progress));
    view_.rewardText->SetText(row.artifactPassiveEffectTypeStr + " +" + Short(row.rewardValue) + "%");
    view_.limitText->SetText(
        fmt::format("Limit: <color=green>{}</color>/{}", progress.counted, row.maxCompletionCount));
    // The total so far is the reward times the counted completions: a reward of 2 with 3 counted
    // shows +6%. Completions beyond the limit are not in that count.
    view_.obtainedText->SetText("Obtained: " + row.artifactPassiveEffectTypeStr + " +" +
                                Short(row.rewardValue * static_cast<float>(progress.counted)) + "%");
}

// Picks the button for the artifact's state, and sets its price, badge and handler. The badge and
// interactable share one condition, so a badge appears exactly when the purchase can be made.
void ArtifactDetailPopup::SetButtons(const ArtifactItemDataSO& artifact) {
    const ArtifactItemSave& save = Collection().GetOrCreateSaveItem(artifact.artifactId);
    const bool isUnlocked = save.status == ArtifactItemStatusType::Unlocked;
    view_.unlockButton->node().SetActive(!isUnlocked);
    view_.starUpButton->node().SetActive(isUnlocked);
    const int cards = save.currentCardCount;
    if (!isUnlocked) {
        const bool canUnlock = cards >= artifact.artifactUnlockCardCount;
        view_.unlockButton->interactable = canUnlock;
        view_.unlockButtonExclamationMark->ToggleExlamation(canUnlock);
        view_.unlockButtonCardCountTMP->SetText(Priced(cards, artifact.artifactUnlockCardCount));
        // Init runs at each opening and after each purchase. Without this Clear the handlers would
        // pile up, and one tap would unlock or pay more than once.
        view_.unlockButton->onClick.Clear();
        view_.unlockButton->onClick.Add(this, &ArtifactDetailPopup::Unlock);
        return;
    }
    // The price of the next star, looked up with the current level. It is empty at the top level,
    // where both count labels are hidden and the button reads MAX.
    const std::optional<ArtifactStarUpStruct> price = StarUpPrice(artifact, save.currentStarLevel);
    view_.starUpButtonCardCountTMP->node().SetActive(price.has_value());
    view_.starUpButtonStarDustCountTMP->node().SetActive(price.has_value());
    if (!price) {
        view_.starUpButton->SetText("MAX");
        view_.starUpButton->interactable = false;
        view_.starUpButtonExclamationMark->ToggleExlamation(false);
        return;
    }
    const bool canStarUp = cards >= price->cardCount && StarDust() >= price->starDustCount;
    // Restores the caption, because the same button may have shown MAX for the artifact opened
    // before.
    view_.starUpButton->SetText("STAR UP");
    view_.starUpButton->interactable = canStarUp;
    view_.starUpButtonExclamationMark->ToggleExlamation(canStarUp);
    view_.starUpButtonCardCountTMP->SetText("🃏 " + Priced(cards, price->cardCount));
    view_.starUpButtonStarDustCountTMP->SetText("✨ " + Priced(StarDust(), price->starDustCount));
    view_.starUpButton->onClick.Clear();
    view_.starUpButton->onClick.Add(this, &ArtifactDetailPopup::StarUp);
}

// Pays for one star and adds it. At 2 stars with 12 cards and a price of 5 cards, the row for
// level 2 is charged, leaving 7 cards and 3 stars.
void ArtifactDetailPopup::StarUp() {
    ArtifactCollection& collection = Collection();
    const ArtifactItemDataSO* artifact = collection.FindDefinition(artifactId_);
    if (!artifact) return;
    // Read before the level goes up; afterwards the same call would give the price of the
    // following star.
    const std::optional<ArtifactStarUpStruct> price = StarUpPrice(*artifact, collection.GetStarLevel(artifactId_));
    if (!price) return;
    CurrencyManager::Instance()->SpendCurrency(CurrencyType::StarDust, price->starDustCount,
                                               "artifact_panel_spend_" + artifact->artifactName + "_starup");
    collection.SetCardCount(artifactId_, collection.GetCardCount(artifactId_) - price->cardCount);
    collection.SetStarLevel(artifactId_, collection.GetStarLevel(artifactId_) + 1);
    ArtifactSaveManager::Instance()->SaveToPrefs();
    Init(*artifact);
    // Raised after the change and the save, so that listeners reading the collection find the new
    // level.
    TheEvents<EquipmentEvents>().OnArtifactStarUpItem.Invoke(*artifact);
}

// Pays the unlock cards and switches the artifact to unlocked. Cards beyond the price stay and
// count towards the first star: 14 held with an unlock at 10 leaves 4.
void ArtifactDetailPopup::Unlock() {
    ArtifactCollection& collection = Collection();
    const ArtifactItemDataSO* artifact = collection.FindDefinition(artifactId_);
    if (!artifact) return;
    collection.SetCardCount(artifactId_, collection.GetCardCount(artifactId_) - artifact->artifactUnlockCardCount);
    const auto stats = GameplayStatsManager::Instance();
    // The reader supplies the stats that UnlockArtifact stores as starting points for the
    // passives. Without a stats manager each of them starts from 0.
    collection.UnlockArtifact(artifactId_, [stats](GameplayStatType type) { return stats ? stats->GetStat(type) : 0; });
    ArtifactSaveManager::Instance()->SaveToPrefs();
    Init(*artifact);
    TheEvents<EquipmentEvents>().OnArtifactUnlockedItem.Invoke(*artifact);
}

}  // namespace qs
