/*
 * Tells the player about trouble with the save, one notice at a time. The store's event starts it,
 * the pending trouble picks the text, and reading the notice dismisses that trouble and looks for
 * another.
 */
#include "game/ui/notices/save_trouble_notice.h"

#include "engine/storage/prefs_store.h"
#include "game/core/game_mode.h"
#include "game/ui/notices/notice.h"
#include "game/ui/screens/overlay_order.h"
#include "services/publisher/cloud_storage.h"

namespace qs {
namespace {

Notice NoticeOf(SaveTrouble trouble) {
    switch (trouble) {
        case SaveTrouble::WriteFailed:
            return {
                "Cannot Save", Theme::Red, "💾",
                "Your progress could not be saved. The disk may be full. Free some space: the game keeps trying for "
                "as long as it is open."};
        case SaveTrouble::RestoredBackup:
            return {"Save Restored", Theme::Orange, "🛠",
                    "Your save was damaged, so the last good copy took its place. Some recent progress may be missing. "
                    "The damaged file was kept."};
        case SaveTrouble::MendedFromCloud:
            return {"Save Restored", Theme::Orange, "🛠",
                    "Part of your save was damaged, so it was brought back from the cloud. Some recent progress may be "
                    "missing. The damaged file was kept."};
        case SaveTrouble::PartLost:
            return {"Save Damaged", Theme::Red, "🛠",
                    "Part of your save was damaged, and no copy of it could be read, so that part could not be brought "
                    "back. The damaged file was kept."};
        // A save started anew has two possible texts, so it leaves the switch: the cloud storage
        // decides below whether progress came back or was lost.
        case SaveTrouble::StartedAnew: break;
    }
    if (Slot<CloudStorage>().HasRestored()) {
        return {"Save Restored", Theme::Orange, "🛠",
                "Your save and its backup were damaged, so your progress was brought back from the cloud. Some recent "
                "progress may be missing. The damaged file was kept."};
    }
    return {"Save Damaged", Theme::Red, "🛠",
            "Your save was damaged and had no usable backup, so a new one was started. The damaged file was kept."};
}

}  // namespace

void SaveTroubleNotice::Awake() { Slot<PrefsStore>().OnTrouble.Add(this, &SaveTroubleNotice::ShowSaveTrouble); }

void SaveTroubleNotice::ShowSaveTrouble() {
    const auto trouble = Slot<PrefsStore>().PendingTrouble();
    // Nothing is dismissed here, so trouble reported during play or behind an open notice stays
    // pending until a later call. Closing an open notice makes such a call.
    if (!trouble || isShowingTrouble_ || CurrentGameState() == GameState::Playing) return;
    isShowingTrouble_ = true;
    shown_ = ShowNotice(NoticeOf(*trouble), {this, &SaveTroubleNotice::HandleOnSaveTroubleRead});
    // ShowNotice has just placed the popup at the order of common notices; this moves it to the
    // one for save trouble.
    PlaceAmongOverlays(*shown_->Get<Canvas>(), OverlayOrder::SaveNotice);
}

void SaveTroubleNotice::HandleOnSaveTroubleRead() {
    // Both the flag and the trouble must be cleared before the next look. With the flag still set
    // nothing more would show, and without the dismissal the same trouble could come up again.
    isShowingTrouble_ = false;
    Slot<PrefsStore>().DismissTrouble();
    ShowSaveTrouble();
}

}  // namespace qs
