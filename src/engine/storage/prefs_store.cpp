/*
 * Keeps the save's values in memory and notes which keys changed, so that a commit hands the file
 * just those. A failed write leaves the notes in place for a later commit to try again. Once a
 * value has not read as stored, `readWhole_` stays false until the next `Open`, and the backup is
 * not renewed. Troubles queue up for the player, oldest first.
 */
#include "engine/storage/prefs_store.h"

#include <algorithm>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/time.h"

namespace qs {

void PrefsStore::Open(const std::filesystem::path& folder) {
    // Releases the old file's folder lock first: opening the same folder again would otherwise
    // find it held, even by this process.
    file_.reset();
    file_ = std::make_unique<SaveFile>(folder, contents_);
    ++changes_;
    changed_.clear();
    unreadable_ = file_->UnreadableValues();
    readWhole_ = unreadable_.empty();
    // Their texts were kept aside; gone, they are not found again at every launch. A value that read as none is in
    // the file all the same.
    for (const std::string& key : unreadable_) {
        contents_.values.erase(key);
        // With no value left under the key, the next write deletes its row.
        changed_.insert(key);
    }
    // The backup's texts of those go to the file; as with a record that it mends later, the backup stays.
    for (const std::string& key : file_->MendedFromBackup()) changed_.insert(key);
    if (!file_->MendedFromBackup().empty()) readWhole_ = false;
    if (file_->GetRecovery() == SaveFile::Recovery::RestoredBackup || !file_->MendedFromBackup().empty()) {
        Report(SaveTrouble::RestoredBackup);
    }
    if (file_->GetRecovery() == SaveFile::Recovery::StartedAnew) Report(SaveTrouble::StartedAnew);
}

void PrefsStore::Close() {
    // Ends any wait after a failed write; otherwise `Commit` could return early and the last
    // changes would be lost.
    framesUntilRetry_ = 0;
    CommitSynced();
    if (file_ && readWhole_) file_->WriteBackup();
    file_.reset();
    backupDue_ = nullptr;
}

void PrefsStore::RenewBackupWhen(std::function<bool()> loaded) { backupDue_ = std::move(loaded); }

void PrefsStore::RenewBackupIfLoaded() {
    if (!backupDue_ || !backupDue_()) return;
    // Cleared before the backup is tried, so the condition is not asked again, even when an
    // unreadable value prevents the renewal.
    backupDue_ = nullptr;
    if (file_ && readWhole_) file_->WriteBackup();
}

void PrefsStore::ReportUnreadable(std::string_view key) {
    readWhole_ = false;
    if (!unreadable_.contains(key)) unreadable_.emplace(key);
    if (file_) file_->KeepAside();
    Report(SaveTrouble::PartLost);
}

std::optional<std::string> PrefsStore::FindBackupText(std::string_view key, std::string_view text) const {
    // A text read from elsewhere, such as the cloud copy, is no value of the save that the backup would mend.
    const PrefValue* value = Find(key);
    const auto* stored = value ? std::get_if<std::string>(value) : nullptr;
    const std::string* copy = file_ && stored && *stored == text ? file_->FindBackupText(key) : nullptr;
    // A backup with the same text would fail to read in the same way, so it counts as none.
    return copy && *copy != text ? std::optional(*copy) : std::nullopt;
}

void PrefsStore::TakeFromBackup(std::string_view key, std::string text) {
    readWhole_ = false;
    // The notice says that the damaged file was kept, as it is when the whole backup comes back.
    if (file_) file_->KeepAside();
    // Marks the key as changed, so that the next commit replaces the damaged text in the file too.
    Set(key, std::move(text));
    Report(SaveTrouble::RestoredBackup);
}

const PrefValue* PrefsStore::Find(std::string_view key) const {
    const auto found = contents_.values.find(key);
    return found == contents_.values.end() ? nullptr : &found->second;
}

void PrefsStore::Set(std::string_view key, PrefValue value) {
    // An equal value costs no write and leaves `Changes` alone. The type counts too: the float 1
    // replaces the int 1. A NaN equals nothing, so storing it again is a change each time.
    if (const PrefValue* current = Find(key); current && *current == value) return;
    contents_.values.insert_or_assign(std::string(key), std::move(value));
    changed_.emplace(key);
    ++changes_;
}

void PrefsStore::Delete(std::string_view key) {
    const auto found = contents_.values.find(key);
    if (found == contents_.values.end()) return;
    // Noted before the erase, as `key` may be a view into the entry that is about to go.
    changed_.emplace(key);
    contents_.values.erase(found);
    ++changes_;
}

void PrefsStore::DeleteAll() {
    // The file removes rows key by key, so the names must be noted before the values are cleared.
    for (const auto& [key, value] : contents_.values) changed_.insert(key);
    contents_.values.clear();
    ++changes_;
}

void PrefsStore::RaiseRevision(std::int64_t revision) {
    if (revision <= contents_.revision) return;
    contents_.revision = revision;
    // Makes the next commit write even with no value changed. Raised to 12, the save is stored as
    // 13.
    revisionRaised_ = true;
}

void PrefsStore::CommitSynced() {
    RequestSync();
    // Minus infinity makes the time since the last sync infinite, so the one-second limit cannot
    // hold this commit back.
    lastSync_ = NeverSynced;
    Commit();
}

void PrefsStore::Commit() {
    // After a failure sets 60, the next 59 calls return here and the 60th tries again.
    if (framesUntilRetry_ > 0 && --framesUntilRetry_ > 0) return;
    // With a sync at 10.0, a request at 10.4 stays open while changes are written unsynced; a
    // commit from 11.0 on meets it.
    const bool syncs = syncRequested_ && Time::RealNow() - lastSync_ >= SecondsBetweenSyncs;
    try {
        // With nothing changed, a sync is still needed if the last write went without one: writing
        // the revision alone then syncs the log with the earlier commits in it.
        if (!changed_.empty() || revisionRaised_ || (syncs && !lastWriteSynced_)) Write(syncs);
        if (syncs) syncRequested_ = false;
    } catch (const SaveError& error) {
        framesUntilRetry_ = FramesBetweenRetries;
        // The first failure in a row is logged and reported; later ones just wait again.
        if (std::exchange(failing_, true)) return;
        Log::Warning("{}; trying again", error.what());
        Report(SaveTrouble::WriteFailed);
        return;
    }
    RenewBackupIfLoaded();
}

void PrefsStore::Write(bool synced) {
    // If this throws, the lines below do not run: the changed keys and the revision stay as they
    // were for the next try. Without a file, the changes count as committed in memory.
    if (file_) file_->Write(contents_.values, changed_, contents_.revision + 1, synced);
    ++contents_.revision;
    changed_.clear();
    revisionRaised_ = false;
    lastWriteSynced_ = synced;
    if (synced) lastSync_ = Time::RealNow();
    if (std::exchange(failing_, false)) Log::Info("The save can be written again.");
}

std::optional<SaveTrouble> PrefsStore::PendingTrouble() const {
    return troubles_.empty() ? std::nullopt : std::optional(troubles_.front());
}

void PrefsStore::DismissTrouble() {
    if (!troubles_.empty()) troubles_.erase(troubles_.begin());
}

void PrefsStore::Report(SaveTrouble trouble) {
    if (std::ranges::count(troubles_, trouble) > 0) return;
    // Queued before the event, so that a listener already finds it through `PendingTrouble`.
    troubles_.push_back(trouble);
    OnTrouble.Invoke();
}

}  // namespace qs
