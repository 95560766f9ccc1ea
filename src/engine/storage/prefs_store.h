#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/storage/save_file.h"

namespace qs {

/// Something about the save that the player must be told.
enum class SaveTrouble {
    WriteFailed,
    RestoredBackup,
    StartedAnew,
    MendedFromCloud,
    /// A value that could not be read, and that no copy brought back.
    PartLost
};

/// The values behind `Prefs` and their way to the disk. Destroying it without `Close` is like a kill: what the frame
/// has not committed is lost.
class PrefsStore {
public:
    /// Replaces the values by those of the folder's save. Throws `SaveError`.
    void Open(const std::filesystem::path& folder);
    /// Commits, renews the backup unless a value could not be read, and releases the folder.
    void Close();
    /// Renews the backup at the end of the first frame at which `loaded` holds, unless a value could not be read by
    /// then: the records that the game reads as it starts have been read. Until then a kill leaves the backup as the
    /// last launch that read whole left it.
    void RenewBackupWhen(std::function<bool()> loaded);
    /// A stored value that the game could not read, and so counts as absent: the backup must not take it in. Its
    /// text is kept aside, and the player is told that it is lost.
    void ReportUnreadable(std::string_view key);
    /// The backup's text for a stored value that the game could not read; none unless `text` is what the save holds
    /// under that key and the backup holds another text there.
    std::optional<std::string> FindBackupText(std::string_view key, std::string_view text) const;
    /// Takes the backup's text for a value of the save that could not be read, keeps the damaged text aside, and tells
    /// the player.
    void TakeFromBackup(std::string_view key, std::string text);
    /// The values that could not be read at this launch, also those that failed their checksums as the save opened.
    /// The cloud copy may still mend those; the player is told of the others once it has had its turn.
    const PrefKeys& Unreadable() const { return unreadable_; }

    const PrefValues& Values() const { return contents_.values; }
    const PrefValue* Find(std::string_view key) const;
    void Set(std::string_view key, PrefValue value);
    void Delete(std::string_view key);
    void DeleteAll();
    /// Asks that a commit soon also survives a power cut: this frame's, unless one did less than a second ago.
    void RequestSync() { syncRequested_ = true; }
    /// Grows with every change of the values, so that one read very often can be kept until the next.
    std::uint64_t Changes() const { return changes_; }

    /// Writes the frame's changes as one transaction. After a failure they are kept and tried again a little later.
    void Commit();
    /// Commits and syncs at once, for when the game may end without another frame.
    void CommitSynced();

    /// Counts the commits over the life of the save; 0 for a new one.
    std::int64_t Revision() const { return contents_.revision; }
    /// Marks this save as no older than a copy of that revision.
    void RaiseRevision(std::int64_t revision);

    /// The oldest trouble that the player has not been told of.
    std::optional<SaveTrouble> PendingTrouble() const;
    /// The player has been told of it.
    void DismissTrouble();
    /// Tells the player, unless the same trouble is already waiting to be told.
    void Report(SaveTrouble trouble);
    Event<> OnTrouble;

private:
    static constexpr int FramesBetweenRetries = 60;
    /// The wall breaks blocks in many frames in a row, and each one asks for a sync; the disk gets one a second.
    static constexpr double SecondsBetweenSyncs = 1;
    static constexpr double NeverSynced = -std::numeric_limits<double>::infinity();

    void Write(bool synced);
    void RenewBackupIfLoaded();

    SaveContents contents_;
    std::unique_ptr<SaveFile> file_;
    PrefKeys changed_;
    PrefKeys unreadable_;
    std::function<bool()> backupDue_;
    /// Whether every value has read as the save held it: the backup may take only such a save in.
    bool readWhole_ = true;
    std::vector<SaveTrouble> troubles_;
    std::uint64_t changes_ = 0;
    int framesUntilRetry_ = 0;
    /// When a commit last synced, by `Time::RealNow`; the first is never kept waiting.
    double lastSync_ = NeverSynced;
    bool revisionRaised_ = false;
    bool syncRequested_ = false;
    bool lastWriteSynced_ = true;
    bool failing_ = false;
};

}  // namespace qs
