/*
 * Keeps a treasure's view in step with its saved state: Bind makes the id and draws it, and a tap
 * marks it collected, redraws it and reports its cell. Until Bind has set the saver, taps do
 * nothing.
 */
#include "game/mine/mine_treasure.h"

#include "game/core/events/events.h"
#include "game/core/events/progression_events.h"
#include "game/mine/currency_progression.h"
#include "game/mine/mine_stream.h"
#include "game/mine/treasure_save.h"

namespace qs {

void MineTreasureCluster::Bind(MineStream& runtime, TreasureSaveSystem& saver, int top, int bottom, int left,
                               int right) {
    saver_ = &saver;
    rMin = top, rMax = bottom, cMin = left, cMax = right;
    // Made from stream rows, so scrolling does not change it: with the base at 20, window rows 2
    // to 3 become 22 to 23.
    clusterId = TreasureSaveSystem::MakeId(runtime.BaseStreamRow() + rMin, runtime.BaseStreamRow() + rMax, cMin, cMax);
    SyncFromSave();
}

bool MineTreasureCluster::IsCollected() const { return saver_ && saver_->IsCollected(clusterId); }

void MineTreasureCluster::SyncFromSave() {
    if (!saver_ || clusterId.empty() || !button) return;
    const bool opened = IsCollected();
    button->interactable = !opened;
    for (const Ref<Node>& each : closeObjects) {
        if (each) each->SetActive(!opened);
    }
    if (openedChest) openedChest->SetActive(opened);
    // Opened, its backing goes, outline and lip too, and the emptied chest stands on the dug rock.
    button->image->pictureOnly = opened;
}

void MineTreasureCell::SetReward(const TreasureReward& reward) {
    coalCount = reward.coal;
    rubyCount = reward.ruby;
    gemCount = reward.gem;
    SetCurrencyText();
}

void MineTreasureCell::SetCurrencyText() {
    if (currencyText) currencyText->SetText(TreasureBundleText(Reward()));
}

void MineTreasureCluster::OnClick() {
    if (!saver_ || IsCollected()) return;
    // Marked before the event goes out, so that another tap, even during the handlers, finds it
    // collected and does not pay twice.
    saver_->MarkCollected(clusterId);
    SyncFromSave();
    if (!cell) return;
    cell->destroyed = true;
    TheEvents<ProgressionEvents>().OnTreasureCollected.Invoke(*cell);
}

}  // namespace qs
