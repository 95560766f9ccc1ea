/*
 * Runs the merge page, where the player picks a base piece, then two copies, and merges them. The
 * selection lives in the boxes themselves: the gear and rarity they show are read back to decide
 * what the list, stats and buttons display. With no base the list holds the owned pieces; with one
 * it holds the copies not yet placed. Since the manager merges by id and rarity, the boxes keep no
 * pointer to an owned piece.
 */
#include "game/equipment/gear/gear_merge_panel.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/enum_names.h"
#include "engine/tween/tween.h"
#include "engine/ui/scroll_view.h"
#include "game/equipment/gear/gear_box.h"
#include "game/equipment/gear/gear_manager.h"
#include "game/equipment/gear/gear_panel.h"
#include "game/ui/kit/kit.h"
#include "game/ui/rewards/rewards_panel.h"
#include "game/ui/widgets/exclamation_mark.h"
#include "game/ui/widgets/rarity_look.h"

namespace qs {
namespace {

constexpr float ButtonSeconds = 0.1f, PopSeconds = 0.25f, PopStagger = 0.015f;
constexpr float RestingButtonScale = 0.9f;

// Levels count from 0, so with five rarities level 4 is the last: 4 + 1 reaches 5.
bool IsLastRarity(Rarity rarity) { return RarityLevel(rarity) + 1 >= EnumCount<Rarity>; }

}  // namespace

GearMergePanel::GearMergePanel(const GearMergeView& view)
    : view_(view),
      gearBoxPool([](Node& parent) -> GearBox& { return BuildGearBox(parent); }, *view.mergeInventoryBoxContainer, 0) {
    view_.panel.close->onClickBound.Add(this, &GearMergePanel::ClosePanel);
    view_.mergeButton->onClickBound.Add(this, &GearMergePanel::MergeItems);
    view_.mergeAllButton->onClickBound.Add(this, &GearMergePanel::MergeAllMergableItems);
    // The boxes are emptied before the check reads them. The check also asks the gear manager,
    // which must therefore exist before this panel is built.
    ResetMergeBoxes();
    CheckForMergable();
}

void GearMergePanel::OpenPanel() {
    view_.panel.root->SetAsLastSibling();
    view_.panel.Show();
    modal_.Enter({});
    // Drops a selection left from the last visit first, because the stats, list and buttons below
    // are derived from the boxes.
    ResetMergeBoxes();
    HandleStatsBox();
    SetCurrentInventory();
    CheckForMergable();
}

void GearMergePanel::ClosePanel() {
    view_.panel.Hide();
    modal_.Leave();
    gearBoxPool.CloseAll();
    // The gear page is rebuilt because merges made here may have changed the owned pieces.
    GearPanel::Instance()->HandleGearBoxes();
}

GearBox& GearMergePanel::ShowInInventory(const GearRartiyTypePair& piece, bool isMergable) {
    GearBox& box = gearBoxPool.GetInstance();
    // A reused box still sits at its old place in the container; moving it last makes the order on
    // screen follow the order of the calls.
    box.node().SetAsLastSibling();
    box.node().name = fmt::format("Piece{}", piece.gearID);
    box.Setup(GearManager::Instance()->GetGearData(&piece), piece.gearRarity);
    box.equippedLabel->SetActive(piece.isEquipped);
    box.exclamationMark->ToggleExlamation(isMergable);
    return box;
}

void GearMergePanel::SetCurrentInventory() {
    gearBoxPool.CloseAll();
    GearManager& gear = *GearManager::Instance();
    const std::vector<GearRartiyTypePair*> mergable = gear.GetMergableGears();
    // Pointers are sorted rather than the pieces, so the order of the owned list itself stays as
    // it is.
    std::vector<const GearRartiyTypePair*> pieces;
    for (const GearRartiyTypePair& piece : gear.Gear().Pieces()) pieces.push_back(&piece);
    // Highest rarity first, then lowest id. The stable sort keeps equal pieces in their owned
    // order, so copies do not swap places between rebuilds.
    std::ranges::stable_sort(pieces, [](const GearRartiyTypePair* a, const GearRartiyTypePair* b) {
        if (a->gearRarity != b->gearRarity) return a->gearRarity > b->gearRarity;
        return a->gearID < b->gearID;
    });
    for (const GearRartiyTypePair* piece : pieces) {
        if (!gear.GetGearData(piece)) continue;
        // Compares addresses and not contents, so the mark goes to the exact pieces that the
        // manager reports.
        GearBox& box = ShowInInventory(*piece, std::ranges::find(mergable, piece) != mergable.end());
        // A piece of the last rarity has nothing to merge into.
        if (IsLastRarity(piece->gearRarity)) continue;
        // The piece is captured by value, as a pointer into the owned gear could be stale by the
        // time of the click.
        box.SetButtonClickedAction([this, picked = *piece] { AddBoxToBaseMergableGearBox(picked); });
    }
    AnimateGearBoxes();
    ResizeContaier();
}

void GearMergePanel::AddBoxToBaseMergableGearBox(const GearRartiyTypePair& piece) {
    const GearData* data = GearManager::Instance()->GetGearData(&piece);
    if (!data || IsLastRarity(piece.gearRarity)) return;
    // The base box must be set before the list is rebuilt, because the rebuild reads the base from
    // it. The check above ensures that a next rarity exists for the product box.
    view_.baseMergableGearBox->Setup(data, piece.gearRarity);
    view_.productMergedGearBox->Setup(data, NextRarity(piece.gearRarity));
    SetMergableInventory();
    view_.baseMergableGearBox->SetButtonClickedAction([this] { ClearBaseMergableGearBox(); });
    HandleStatsBox();
    CheckForMergable();
}

void GearMergePanel::SetMergableInventory() {
    gearBoxPool.CloseAll();
    const GearData* base = view_.baseMergableGearBox->GearDataShown();
    GearManager& gear = *GearManager::Instance();
    // The lookup prefers the worn copy, and the list of identical pieces leaves out the one it is
    // given. A worn piece thus stands as the base and is not offered as a copy of itself.
    GearRartiyTypePair* piece = base ? gear.FindPiece(base->gearID, view_.baseMergableGearBox->RarityShown()) : nullptr;
    if (piece) {
        std::vector<GearRartiyTypePair*> copies = gear.GetIdenticalGears(*piece);
        // Drops as many copies as are already placed. Owning four gives three copies besides the
        // base, and one placed leaves two in the list. Which of them go does not matter, as they
        // match in id and rarity; the minimum keeps the erase within the list.
        copies.erase(copies.begin(), copies.begin() + std::min(FilledAdditiveBoxes(), Count(copies)));
        for (const GearRartiyTypePair* copy : copies) {
            GearBox& box = ShowInInventory(*copy, true);
            box.SetButtonClickedAction([this, picked = *copy] { AddBoxToAddiveMergableGearBox(picked); });
        }
    }
    AnimateGearBoxes();
    ResizeContaier();
}

void GearMergePanel::AddBoxToAddiveMergableGearBox(const GearRartiyTypePair& piece) {
    const auto free = std::ranges::find_if(view_.addiveMergableGearBoxes,
                                           [](const Ref<GearBox>& box) { return !box->GearDataShown(); });
    // With both copy boxes filled, a further click changes nothing.
    if (free == view_.addiveMergableGearBoxes.end()) return;
    GearBox& box = **free;
    box.Setup(GearManager::Instance()->GetGearData(&piece), piece.gearRarity);
    // Comes after the box is set up, so that this copy counts as placed and leaves the list.
    SetMergableInventory();
    // The box is one of the page's fixed slots and not a pooled one, so the reference stays usable
    // after this call. Clicking it puts the copy back into the list.
    box.SetButtonClickedAction([this, &box] {
        ClearAddiveMergableGearBox(box);
        SetMergableInventory();
        CheckForMergable();
    });
    CheckForMergable();
}

void GearMergePanel::ClearAddiveMergableGearBox(GearBox& box) { box.Setup(nullptr, Rarity::Base); }

void GearMergePanel::ClearBaseMergableGearBox() {
    view_.baseMergableGearBox->Setup(nullptr, Rarity::Base);
    view_.productMergedGearBox->Setup(nullptr, Rarity::Base);
    // The copies belong to the base that was just removed, so they go with it.
    for (const auto& box : view_.addiveMergableGearBoxes) ClearAddiveMergableGearBox(*box);
    HandleStatsBox();
    CheckForMergable();
    // With the base gone, the list returns from copies to the owned pieces.
    SetCurrentInventory();
}

void GearMergePanel::ResetMergeBoxes() {
    view_.baseMergableGearBox->Setup(nullptr, Rarity::Base);
    view_.productMergedGearBox->Setup(nullptr, Rarity::Base);
    for (const auto& box : view_.addiveMergableGearBoxes) ClearAddiveMergableGearBox(*box);
}

int GearMergePanel::FilledAdditiveBoxes() const {
    return static_cast<int>(std::ranges::count_if(view_.addiveMergableGearBoxes,
                                                  [](const Ref<GearBox>& box) { return box->GearDataShown(); }));
}

void GearMergePanel::CheckForMergable() {
    // Needs the base and both copies; more than one filled box means two.
    const bool canMerge = view_.baseMergableGearBox->GearDataShown() && FilledAdditiveBoxes() > 1;
    kit::TileButton& merge = *view_.mergeButton;
    merge.interactable = canMerge;
    // Stops a scale still running from the last check, which would otherwise pull against the new
    // one.
    Tween::KillAll(merge.node());
    Tween::Scale(merge.node(), canMerge ? 1 : RestingButtonScale, ButtonSeconds).SetEase(Ease::OutSine);
    // Looks at the owned gear and not at the selection, so merging all can be open while the
    // single merge is not.
    const bool any = GearManager::Instance()->CheckMergable();
    view_.mergeAllButton->interactable = any;
    view_.mergeExclamationMark->ToggleExlamation(any);
}

void GearMergePanel::HandleStatsBox() {
    const GearData* data = view_.baseMergableGearBox->GearDataShown();
    view_.itemNotSelectedSection->SetActive(!data);
    view_.itemSelectedSection->SetActive(data);
    if (!data) return;
    const Rarity rarity = view_.baseMergableGearBox->RarityShown();
    const Rarity next = NextRarity(rarity);
    // The white tag covers the gear's name, which leaves the rarity colour set below to the
    // rarity's name.
    view_.gearNameText->SetText(fmt::format("{} <color=white>{}</color>", EnumName(next), data->gearName));
    view_.gearNameText->color = RarityLookOf(RarityLevel(next)).frame;
    const int r = RarityLevel(rarity);
    // At rarity level 2 this reads 30, and the next one 40.
    view_.currentMaxLevelText->SetText(std::to_string(10 * r + 10));
    view_.nextMaxLevelText->SetText(std::to_string(10 * r + 20));
    const int level = GearManager::Instance()->GetGearLeveOfType(data->gearType);
    view_.currentAttributeText->SetText(GetAttributeValueString(level, rarity, data->gearBaseAttribute));
    view_.nextAttributeText->SetText(GetAttributeValueString(level + 1, next, data->gearBaseAttribute));
}

void GearMergePanel::MergeItems() {
    const GearData* data = view_.baseMergableGearBox->GearDataShown();
    if (!data) return;
    // Copied before the boxes are reset, since the merge and the reward both need it.
    const Rarity rarity = view_.baseMergableGearBox->RarityShown();
    // The manager has the last word: if it finds no three copies to merge, the selection stays as
    // it is and no reward is shown.
    if (!GearManager::Instance()->MergeCopiesOf(data->gearID, rarity)) return;
    RewardsPanel::Instance()->DisplayReward(GrantedItem::Gear(data->gearID, NextRarity(rarity)));
    ResetMergeBoxes();
    HandleStatsBox();
    CheckForMergable();
    SetCurrentInventory();
}

void GearMergePanel::MergeAllMergableItems() {
    GearManager::Instance()->MergeAllMergableGears();
    // The merges may have used up the picked pieces, so the selection is cleared before the stats
    // and list are drawn again.
    ResetMergeBoxes();
    HandleStatsBox();
    SetCurrentInventory();
    CheckForMergable();
}

void GearMergePanel::AnimateGearBoxes() {
    int index = 0;
    for (const Ref<GearBox>& box : gearBoxPool.Objects) {
        // The pool also keeps hidden boxes from longer lists. They are passed over without raising
        // the index, so the delays have no gaps: the third visible box starts after 2 * 0.015 =
        // 0.03 seconds.
        if (!box || !box->node().IsActiveSelf() || !box->GearDataShown()) continue;
        Tween::KillAll(box->node());
        // Set after the old tween is stopped, so that nothing moves the scale before the pop
        // starts from zero.
        box->node().SetScale(0);
        Tween::Scale(box->node(), 1, PopSeconds)
            .SetEase(Ease::OutBack)
            .SetDelay(PopStagger * static_cast<float>(index++));
    }
}

void GearMergePanel::ResizeContaier() {
    // The grid fits its content by itself; what is left is to start at the top.
    view_.mergeInventoryScrollRect->StopMovement();
    view_.mergeInventoryScrollRect->ScrollToTop();
}

GearMergePanel& BuildGearMergePanel(Node& layer) {
    const GearMergeView view = BuildGearMergeView(layer);
    return view.panel.root->Add<GearMergePanel>(view);
}

}  // namespace qs
