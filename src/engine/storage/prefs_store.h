#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/storage/save_file.h"

namespace qs {

/// Something about the save that the player must be told.
enum class SaveTrouble { WriteFailed, RestoredBackup, StartedAnew, MendedFromCloud };

/// The values behind `Prefs` and their way to the disk. Destroying it without `Close` is like a kill: what the frame
/// has not committed is lost.
class PrefsStore {
public:
    /// Replaces the values by those of the folder's save. Throws `SaveError`.
    void Open(const std::filesystem::path& folder);
    /// Commits, renews the backup unless a value could not be read, and releases the folder.
    void Close();
    /// A stored value that the game could not read, and so counts as absent: the backup must not take it in.
    void ReportUnreadable(std::string_view key);
    /// The values that could not be read at this launch.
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

    SaveContents contents_;
    std::unique_ptr<SaveFile> file_;
    PrefKeys changed_;
    PrefKeys unreadable_;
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
