// How the boxes of the WeaponStack come, line up and merge.
#include "engine/base/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "game/core/events/events.h"
#include "game/core/events/level_events.h"
#include "game/run/effects/manual_blast_particle.h"
#include "game/run/weapons/item_box.h"
#include "game/run/weapons/weapon_stack.h"
#include "game/ui/audio/audio_manager.h"

namespace qs {
namespace {

constexpr float EquippedScale = 0.7f;
constexpr float StackedScale = 0.5f;
// A stacked box is 100 * 0.5 = 50 units high, which leaves 3 between neighbours.
constexpr float StackedSpacing = 53;
// A stack that would hang further down than this closes up instead. Before the run the upgrade cards are in its way.
constexpr float LengthInRun = 265;
// Two full spacings, enough for three stacked boxes; the length in the run is five, enough for
// six.
constexpr float LengthBeforeRun = 106;
// Longer than the 0.4 seconds of a newcomer's flight, so that boxes arrive before they merge.
constexpr float MergeCheckDelay = 0.5f;
/// Merges that follow each other within this time sound ever higher.
constexpr double ComboSeconds = 1;

bool Contains(const std::vector<Ref<ItemBox>>& boxes, Ref<ItemBox> box) { return std::ranges::count(boxes, box) > 0; }

}  // namespace

void WeaponStack::AddItemBox(Ref<ItemBox> newItemBox) {
    if (newItemBox) AddItemBoxes({newItemBox});
}

// Every newcomer is first stacked, even one that turns out to be the best; the arranging that
// follows lifts that one into the equipped place.
void WeaponStack::AddItemBoxes(const Boxes& newItemBoxes) {
    for (const auto& box : newItemBoxes) {
        if (!box) continue;
        itemBoxList.push_back(box);
        Stack(*box);
    }
    SortAndArrangeItemBoxes(newItemBoxes);
    Tween::Delay(this, MergeCheckDelay, &WeaponStack::CheckForMerge);
}

void WeaponStack::RemoveItemBox(Ref<ItemBox> itemBoxToRemove) {
    // A box that is not on the stack is left alone, not destroyed.
    if (std::erase(itemBoxList, itemBoxToRemove) == 0) return;
    itemBoxToRemove->node().Destroy();
    SortAndArrangeItemBoxes();
}

// Brings the whole stack in line with itemBoxList and must follow each change of it. The sort is
// stable and newcomers are appended, so a new box of equal level does not push out the equipped
// one.
void WeaponStack::SortAndArrangeItemBoxes(const Boxes& newcomers) {
    if (itemBoxList.empty()) return;
    std::ranges::stable_sort(itemBoxList, std::greater(), [](Ref<ItemBox> box) { return box->Level(); });
    if (itemBoxList.front() != equippedBox_) Equip(*itemBoxList.front());
    CheckForEquippedweaponLevelChange();

    // The equipped box hangs elsewhere, so n boxes leave n - 2 gaps, and at least 1 avoids a
    // division by zero. Eight boxes in the run have 6 gaps: 265 / 6 = 44, closer than 53.
    const float gaps = static_cast<float>(std::max(Count(itemBoxList) - 2, 1));
    const float spacing = std::min(StackedSpacing, (isLevelPlaying_ ? LengthInRun : LengthBeforeRun) / gaps);
    for (int i = 1; i < Count(itemBoxList); ++i) {
        itemBoxList[i]->node().SetAsLastSibling();
        const bool isNew = Contains(newcomers, itemBoxList[i]);
        // Index 1 takes the top place at y 0, and each later box hangs one spacing lower.
        Tween::LocalMove(itemBoxList[i], {0, static_cast<float>(1 - i) * spacing, 0}, isNew ? 0.4f : 0.3f)
            .SetEase(isNew ? Ease::InBack : Ease::InCubic);
    }
}

// Sets parent and scale but no position; SortAndArrangeItemBoxes has to run afterwards to give the
// box its place.
void WeaponStack::Stack(ItemBox& box) {
    Tween::KillAll(box);
    box.node().SetParent(*view_.parentTransform);
    box.levelText->node().SetActive(true);
    Tween::Scale(box, StackedScale, 0.3f).SetEase(Ease::InBack);
}

void WeaponStack::Equip(ItemBox& box) {
    // The previous box returns to the stack only if it is still listed. On the first call there is
    // none, and after a merge or removal it may be gone.
    if (const auto displaced = std::exchange(equippedBox_, box); Contains(itemBoxList, displaced)) Stack(*displaced);
    Tween::KillAll(box);
    box.node().SetParent(*view_.equippedWeaponSpawnPoint);
    Tween::LocalMove(box, {}, 0.3f).SetEase(Ease::InCubic);
    Tween::Scale(box, EquippedScale, 0.3f).SetEase(Ease::OutBack);
}

void WeaponStack::CheckForEquippedweaponLevelChange() {
    // Stored before the labels are refreshed, since they read equippedWeapon_.
    const WeaponData previous = std::exchange(equippedWeapon_, equippedBox_->GetWeaponData());
    SetEquippedWeaponFields();
    // Compares with a default of Common at first, so a stack that loads with a better weapon also
    // announces itself. A change downwards counts as well.
    if (previous.weaponRarity == equippedWeapon_.weaponRarity) return;
    AnimateLevelUpText();
    TheEvents<LevelEvents>().OnTroopLevelUpgraded.Invoke();
    PlaySound(Sound::LevelUp, 0, 0.2f, 1);
}

// The banner grows and slides out by 80, the text drops in from double size, and after 0.7 seconds
// the banner slides back and shrinks. Old tweens go first, so that a quick second level-up starts
// afresh.
void WeaponStack::AnimateLevelUpText() {
    Node& banner = *view_.levelUpTextParent;
    Text& text = *view_.levelUpText;
    constexpr float Out = -80;
    Tween::KillAll(banner);
    Tween::CompleteAll(text);
    Tween::Scale(banner, 1, 0.3f).SetEase(Ease::OutBack);
    Tween::LocalMoveX(banner, WeaponStackView::ColumnX + Out, 0.3f).SetEase(Ease::OutBack);
    text.node().SetScale(2);
    text.color.a = 0;
    Tween::Fade(text, 1, 0.2f);
    Tween::Scale(text, 1, 0.4f).SetEase(Ease::InBack).SetDelay(0.2f);
    Tween::ShakeRotation(text, {0, 0, 20}, 0.8f).SetDelay(0.2f);
    Tween::LocalMoveX(banner, WeaponStackView::ColumnX, 0.3f).SetEase(Ease::InBack).SetDelay(0.7f);
    Tween::Scale(banner, 0, 0.3f).SetEase(Ease::InBack).SetDelay(0.7f);
}

// Starts at most one merge, at the lowest level that has enough boxes; MergeItemBoxes calls back
// here when done, which is how merges chain.
void WeaponStack::CheckForMerge() {
    std::map<int, Boxes> byLevel;
    for (const auto& box : itemBoxList) {
        if (!Contains(merging_, box)) byLevel[box->Level()].push_back(box);
    }
    for (auto& [level, boxes] : byLevel) {
        if (Count(boxes) < minimumMergeCount_) continue;
        // The highest box on the screen comes first and becomes the keeper, so the others rise
        // into it. Surplus boxes wait: five with a minimum of three leave two.
        std::ranges::stable_sort(boxes, std::greater(), [](Ref<ItemBox> box) { return box->node().Position().y; });
        boxes.resize(minimumMergeCount_);
        StartRoutine(MergeItemBoxes(boxes));
        return;
    }
}

// Takes the list by value because the routine outlives the caller's local one.
Task WeaponStack::MergeItemBoxes(Boxes boxesToMerge) {
    const Ref<ItemBox> keeper = boxesToMerge.front();
    merging_.push_back(keeper);
    for (int i = 1; i < Count(boxesToMerge); ++i) Absorb(*boxesToMerge[i], *keeper, i);
    co_await Seconds(0.3f);

    // Released before the next check, so that the upgraded box can take part in another merge.
    std::erase(merging_, keeper);
    // The keeper may have been destroyed during the wait. The upgrade comes before the sorting,
    // which needs the new level.
    if (keeper) Upgrade(*keeper);
    SortAndArrangeItemBoxes();
    co_await Seconds(0.2f);
    CheckForMerge();
}

void WeaponStack::Absorb(ItemBox& box, ItemBox& keeper, int order) {
    const float seconds = 0.2f + 0.1f * static_cast<float>(order);
    // The delay makes the first two arrive together: 0.1 + 0.3 and 0 + 0.4 seconds. A third takes
    // 0.5.
    const float delay = std::max(0.f, 0.2f - 0.1f * static_cast<float>(order));
    // Off the list at once, so that neither arranging nor another merge picks up a box that is on
    // its way out.
    std::erase(itemBoxList, Ref<ItemBox>(box));
    Tween::KillAll(box);
    // As a child it homes in on the keeper even while the keeper itself moves.
    box.node().SetParent(keeper.node());
    Tween::LocalMove(box, {}, seconds).SetEase(Ease::InBack).SetDelay(delay);
    Tween::PunchScale(box, 1, seconds).SetDelay(delay).OnComplete(box, [&box] { box.node().Destroy(); });
}

void WeaponStack::Upgrade(ItemBox& box) {
    view_.mergeBlastParticle->node().SetPosition(box.node().Position());
    view_.mergeBlastParticle->PlayBlast(8, 0.7f, 150);
    const WeaponData* higher = GetHigherLevelWeapon(box.GetWeaponData());
    // At the top level the keeper stays as it is, though the boxes merged into it are still used
    // up.
    if (!higher) return;

    box.Initialize(*higher);
    comboMergeCount_ = Time::Now() - lastMergeTime_ < ComboSeconds ? comboMergeCount_ + 1 : 0;
    lastMergeTime_ = Time::Now();
    // The pitch climbs by 0.1 for each merge in a combo: 0.9, 1.0, 1.1.
    PlaySound(Sound::Merge, 0, 0.2f, 0.9f + 0.1f * static_cast<float>(comboMergeCount_));
    Tween::PunchScale(box, 0.2f, 0.3f, 1, 0.5f);
}

}  // namespace qs
