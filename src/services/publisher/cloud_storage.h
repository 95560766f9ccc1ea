#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/base/context.h"
#include "engine/base/json.h"
#include "engine/storage/save_file.h"

namespace qs {

/// The game's view of its save, as named properties.
class CloudRecord {
public:
    virtual ~CloudRecord() = default;
    /// An object with every property.
    virtual Json Export() const = 0;
    /// Assigns the properties that the object holds, in declaration order.
    virtual void Import(const Json& properties) = 0;
    /// Assigns only the properties that carry those keys of the save, where they read. The keys that they mended.
    virtual PrefKeys Mend(const Json& properties, const PrefKeys& keys) = 0;
};

/// The player's cloud copy, as `Slot<CloudStorage>()`: cloud.json of the save folder.
///
/// Uploads are rarer than local writes, so a copy is mostly out of date. Each is therefore stamped with the revision of
/// the save it was taken from, and is handed back only to a save that is older: a fresh install or a restored backup.
class CloudStorage {
public:
    struct Copy {
        std::int64_t revision = 0;
        Json properties;
    };

    /// Reads the folder's copy. The save must be open, and not yet written to.
    void Open(const std::filesystem::path& saveDir);

    bool IsCoreReady() const { return coreReady; }
    bool IsRequestDone() const { return requestDone; }
    bool HasPendingCollectibles() const { return pendingCollectibles; }

    /// Restores the copy into the record, if it is newer than the save, and keeps the record for `Save`. An older copy
    /// still mends the values that could not be read; the player is told of those that no copy mends. May throw.
    void Load(std::shared_ptr<CloudRecord> record);
    /// Whether `Load` brought the copy back into the save at this launch.
    bool HasRestored() const { return restored_; }
    /// Uploads the record given to `Load`. A failure is logged and leaves the earlier copy.
    void Save();
    /// Declares the save newer than the copy, which then cannot undo it.
    void Supersede();

    // For tests to steer and to inspect.
    bool coreReady = true;
    bool requestDone = true;
    bool pendingCollectibles = false;
    bool failing = false;
    std::optional<Copy> copy;
    int saveRequests = 0;

private:
    std::filesystem::path file_;
    std::shared_ptr<CloudRecord> record_;
    /// No copy up to this revision holds anything that the save lacks.
    std::int64_t supersededRevision_ = 0;
    bool restored_ = false;
};

}  // namespace qs
