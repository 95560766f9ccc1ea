#include "game/equipment/artifacts/artifact_page.h"

#include <fmt/format.h>

#include "engine/base/enum_names.h"
#include "engine/ui/scroll_view.h"
#include "game/core/analytics/gameplay_stats_manager.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/game_manager.h"
#include "game/core/util/feature_gate.h"
#include "game/core/util/texts.h"
#include "game/equipment/artifacts/artifact_panel_manager.h"
#include "game/equipment/artifacts/artifact_save_manager.h"
#include "game/progression/eras/chapter_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/widgets/exclamation_mark.h"

namespace qs {
namespace {

constexpr float SubTabRoom = 250, CellSize = 150, RowHeight = 290;
constexpr int MostStars = 10;

ArtifactCollection& Collection() { return ArtifactSaveManager::Instance()->Collection(); }
int StarDust() { return Balance(CurrencyType::StarDust); }
Color RarityColor(Rarity rarity) { return ColorOf(Artifacts().rarityColors, rarity); }
std::string Short(double value) { return Extentions::ToShortString(value, 1); }
std::string Stars(int level) { return level > 0 ? fmt::format("⭐{}", level) : ""; }
std::string Priced(int held, int price) {
    return fmt::format("<color={}>{}/{}</color>", held >= price ? "white" : "red", Short(held), Short(price));
}

ArtifactCellView BuildCell(Node& parent, const ArtifactItemDataSO& artifact) {
    Node& node = kit::Area(parent, fmt::format("Artifact{}", artifact.artifactId), At::Size(CellSize, CellSize + 36));
    ArtifactCellView cell{.artifactId = artifact.artifactId, .node = node};
    cell.tile = kit::Tile(node, RarityColor(artifact.artifactRarity), At::Top(CellSize, CellSize));
    kit::Icon(*cell.tile, artifact.artifactIcon, At::Center(CellSize * 0.62f, CellSize * 0.62f, 0, 8));
    cell.starsText = kit::Label(*cell.tile, "", 26, At::BottomStrip(32, 6));
    cell.lockImage = kit::Icon(*cell.tile, "lock", At::TopLeft(40, 40, 6, 6)).node();
    kit::InkLabel(node, artifact.artifactName, 20, At::BottomStrip(32, 0));
    cell.button = kit::Tappable(*cell.tile);
    cell.exclamationMark = kit::Badge(*cell.tile);
    return cell;
}

}  // namespace

ArtifactPage& BuildArtifactPage(Node& layer) {
    auto& page = kit::Area(layer, "Artifacts").Add<ArtifactPage>();
    page.page = kit::TabPage(page, "Artifacts", Theme::Indigo, SubTabRoom);
    Node& body = *page.page.body;
    page.setList = kit::ScrollList(body, Theme::Gap);
    for (const ArtifactItemSetDataSO& set : Artifacts().sets) {
        Image& card = kit::Named(set.setName, kit::Card(*page.setList->content, Theme::White, At::Strip(RowHeight)));
        kit::Label(card, set.setName, 32, At::TopStrip(40, 8, 20, 20), Align::Left).color = RarityColor(set.setRarity);
        ArtifactSetRowView row{.setId = set.setId};
        row.effectText = kit::InkLabel(card, "", 22, At::TopStrip(30, 48, 20, 20), Align::Left);
        Node& cells = kit::Row(card, Theme::Gap, At::BottomStrip(CellSize + 36, 12));
        for (const int member : set.setDataSOList) {
            if (const ArtifactItemDataSO* artifact = Artifacts().FindArtifact(member))
                row.cells.push_back(BuildCell(cells, *artifact));
        }
        page.sets.push_back(std::move(row));
    }
    page.openChestPanelButton = kit::Named(
        "ArtifactChests", kit::SideButton(*page.page.root, "bronze_chest", "Chests", At::TopLeft(96, 96, 24, 84)));
    page.openChestButtonExclamationMark = kit::Badge(*page.openChestPanelButton);
    std::string reason;
    if (const FeaureUnlockData* unlock = Config().FindFeatureUnlock(FeatureType::Artifacts))
        reason = "Unlocks at " + Extentions::GetTimelineText(unlock->unlockedEraIndex);
    page.lockRectGo = kit::LockCover(body, reason).node;
    page.lockRectGo->SetActive(false);
    for (const ArtifactSetRowView& row : page.sets) {
        for (const ArtifactCellView& cell : row.cells) {
            cell.button->onClickBound.Add(
                page, [id = cell.artifactId] { ArtifactPanelManager::Instance()->DetailPopup().OpenPanel(id); });
        }
    }
    return page;
}

void ArtifactPage::Open() {
    page.Show();
    const bool isOpen = ArtifactPanelManager::AreArtifactsOpen();
    lockRectGo->SetActive(!isOpen);
    openChestPanelButton->node().SetActive(isOpen);
    RefreshAllSets();
    setList->ScrollToTop();
}

void ArtifactPage::Close() { page.Hide(); }

void ArtifactPage::RefreshAllSets() {
    ArtifactCollection& collection = Collection();
    for (const ArtifactSetRowView& row : sets) {
        const ArtifactItemSetDataSO* set = Artifacts().FindSet(row.setId);
        if (!set) continue;
        const int tier = SetBasicEffectTierIndex(*set, collection);
        row.effectText->SetText(tier < 0 ? "Unlock all to wake: " + SetBasicEffectText(*set, 0)
                                         : fmt::format("<color=#1c9e34>{}</color>", SetBasicEffectText(*set, tier)));
        for (const ArtifactCellView& cell : row.cells) {
            const ArtifactItemDataSO* artifact = collection.FindDefinition(cell.artifactId);
            if (!artifact) continue;
            const ArtifactItemSave& save = collection.GetOrCreateSaveItem(cell.artifactId);
            const bool isUnlocked = save.status == ArtifactItemStatusType::Unlocked;
            cell.tile->greyed = !isUnlocked;
            cell.lockImage->SetActive(!isUnlocked);
            cell.starsText->SetText(isUnlocked ? Stars(save.currentStarLevel)
                                               : Priced(save.currentCardCount, artifact->artifactUnlockCardCount));
            cell.exclamationMark->ToggleExlamation(CheckIsThereItemAction(*artifact, save, StarDust()));
        }
    }
}

// The detail popup

ArtifactDetailPopup& BuildArtifactDetailPopup(Node& layer) {
    ArtifactDetailView view{.popup = kit::Popup(layer, "Artifact", Theme::Purple, {660, 1000})};
    Node& body = *view.popup.body;
    view.itemBgImage = kit::Tile(body, Theme::Grey, At::Top(200, 200, 0, 10));
    view.itemImage = kit::Icon(*view.itemBgImage, {}, At::Center(140, 140));
    view.rarityTMP = kit::Label(body, "", 34, At::TopStrip(44, 220));
    Node& stars = kit::Row(body, 4, At::TopStrip(40, 266));
    for (int i = 0; i < MostStars; ++i) view.starGos.push_back(kit::Icon(stars, "star_empty", At::Size(36, 36)));

    Image& effect = kit::Card(body, Theme::Navy, At::TopStrip(150, 320));
    view.starLevelEffectTypeTMP = kit::Label(effect, "", 30, At::TopStrip(40, 10, 20, 20), Align::Left);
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
    view.unlockButton->label->node().SetAnchoredPosition({0, 16});
    view.unlockButtonExclamationMark = kit::Badge(*view.unlockButton);
    view.starUpButton = kit::Named("StarUp", kit::Button(body, "STAR UP", Theme::Gold, At::Bottom(400, 120, 0, 10)));
    view.starUpButtonCardCountTMP = kit::Label(*view.starUpButton, "", 24, At::BottomLeft(180, 34, 16, 10));
    view.starUpButtonStarDustCountTMP = kit::Label(*view.starUpButton, "", 24, At::BottomRight(180, 34, 16, 10));
    view.starUpButton->label->node().SetAnchoredPosition({0, 16});
    view.starUpButtonExclamationMark = kit::Badge(*view.starUpButton);
    return view.popup.root->Add<ArtifactDetailPopup>(view);
}

ArtifactDetailPopup::ArtifactDetailPopup(const ArtifactDetailView& view) : view_(view) {
    view_.popup.close->onClickBound.Add(this, &ArtifactDetailPopup::ClosePanel);
}

void ArtifactDetailPopup::OpenPanel(int artifactId) {
    const ArtifactItemDataSO* artifact = Collection().FindDefinition(artifactId);
    if (!artifact) return;
    artifactId_ = artifactId;
    view_.popup.root->SetAsLastSibling();
    view_.popup.Show();
    modal_.Enter({CurrencyType::StarDust});
    Init(*artifact);
}

void ArtifactDetailPopup::ClosePanel() {
    view_.popup.Hide();
    modal_.Leave();
}

void ArtifactDetailPopup::Init(const ArtifactItemDataSO& artifact) {
    const int level = std::max(Collection().GetStarLevel(artifact.artifactId), 0);
    view_.popup.title->SetText(artifact.artifactName);
    view_.rarityTMP->SetText(std::string(EnumName(artifact.artifactRarity)));
    view_.rarityTMP->color = ColorOf(Artifacts().badgeRarityColors, artifact.artifactRarity);
    view_.itemImage->sprite = artifact.artifactIcon;
    view_.itemBgImage->color = RarityColor(artifact.artifactRarity);
    const int most = std::max(artifact.MaxStarLevel(), 0);
    for (int i = 0; i < Count(view_.starGos); ++i) {
        view_.starGos[i]->node().SetActive(i < most);
        view_.starGos[i]->sprite = i < level ? "star" : "star_empty";
    }
    view_.starLevelEffectTypeTMP->SetText(std::string(EnumName(artifact.artifactStarLevelEffectType)));
    SetTiers(artifact, level);
    SetPassive(artifact);
    SetButtons(artifact);
}

void ArtifactDetailPopup::SetTiers(const ArtifactItemDataSO& artifact, int level) {
    const auto value = [&](int at) { return "+" + Short(StarLevelEffectValue(artifact, at)) + "%"; };
    const int rows = Count(artifact.artifactStarUpStructs);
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
    view_.passiveEffectGo->SetActive(!artifact.artifactPassiveEffectStructs.empty());
    if (artifact.artifactPassiveEffectStructs.empty()) return;
    const ArtifactPassiveEffectStruct& row = artifact.artifactPassiveEffectStructs.front();
    ArtifactItemSave& save = Collection().GetOrCreateSaveItem(artifact.artifactId);
    const auto stats = GameplayStatsManager::Instance();
    const PassiveProgress progress = PassiveProgressOf(
        row, save.passiveEffectSaves.empty() ? nullptr : &save.passiveEffectSaves.front(),
        save.status == ArtifactItemStatusType::Unlocked, stats ? stats->GetStat(row.conditionType) : 0);
    view_.missionText->SetText(PassiveMissionText(row, progress));
    view_.rewardText->SetText(row.artifactPassiveEffectTypeStr + " +" + Short(row.rewardValue) + "%");
    view_.limitText->SetText(
        fmt::format("Limit: <color=green>{}</color>/{}", progress.counted, row.maxCompletionCount));
    view_.obtainedText->SetText("Obtained: " + row.artifactPassiveEffectTypeStr + " +" +
                                Short(row.rewardValue * static_cast<float>(progress.counted)) + "%");
}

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
        view_.unlockButton->onClick.Clear();
        view_.unlockButton->onClick.Add(this, &ArtifactDetailPopup::Unlock);
        return;
    }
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
    view_.starUpButton->SetText("STAR UP");
    view_.starUpButton->interactable = canStarUp;
    view_.starUpButtonExclamationMark->ToggleExlamation(canStarUp);
    view_.starUpButtonCardCountTMP->SetText("🃏 " + Priced(cards, price->cardCount));
    view_.starUpButtonStarDustCountTMP->SetText("✨ " + Priced(StarDust(), price->starDustCount));
    view_.starUpButton->onClick.Clear();
    view_.starUpButton->onClick.Add(this, &ArtifactDetailPopup::StarUp);
}

void ArtifactDetailPopup::StarUp() {
    ArtifactCollection& collection = Collection();
    const ArtifactItemDataSO* artifact = collection.FindDefinition(artifactId_);
    if (!artifact) return;
    const std::optional<ArtifactStarUpStruct> price = StarUpPrice(*artifact, collection.GetStarLevel(artifactId_));
    if (!price) return;
    CurrencyManager::Instance()->SpendCurrency(CurrencyType::StarDust, price->starDustCount,
                                               "artifact_panel_spend_" + artifact->artifactName + "_starup");
    collection.SetCardCount(artifactId_, collection.GetCardCount(artifactId_) - price->cardCount);
    collection.SetStarLevel(artifactId_, collection.GetStarLevel(artifactId_) + 1);
    ArtifactSaveManager::Instance()->SaveToPrefs();
    Init(*artifact);
    GameManager::Instance()->OnArtifactStarUpItem.Invoke(*artifact);
}

void ArtifactDetailPopup::Unlock() {
    ArtifactCollection& collection = Collection();
    const ArtifactItemDataSO* artifact = collection.FindDefinition(artifactId_);
    if (!artifact) return;
    collection.SetCardCount(artifactId_, collection.GetCardCount(artifactId_) - artifact->artifactUnlockCardCount);
    const auto stats = GameplayStatsManager::Instance();
    collection.UnlockArtifact(artifactId_, [stats](GameplayStatType type) { return stats ? stats->GetStat(type) : 0; });
    ArtifactSaveManager::Instance()->SaveToPrefs();
    Init(*artifact);
    GameManager::Instance()->OnArtifactUnlockedItem.Invoke(*artifact);
}

}  // namespace qs
