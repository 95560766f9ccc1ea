#pragma once

#include <string_view>

#include "game/persistence/saved_keys.h"
#include "services/publisher/cloud_storage.h"

namespace qs {

/// What the cloud keeps of the player. It has no state: its properties are live views of the save, those of
/// `CloudProperties` followed by `CloudMaps`. A restore never creates a key just to hold its default.
class TormalisSaveData : public CloudRecord {
public:
    /// While one lives, existing-only keys are written only where they exist.
    class CloudLoadScope {
    public:
        CloudLoadScope();
        CloudLoadScope(const CloudLoadScope&) = delete;
        CloudLoadScope& operator=(const CloudLoadScope&) = delete;
        ~CloudLoadScope();
    };

    [[nodiscard]] static CloudLoadScope BeginCloudLoadScope() { return {}; }
    static bool IsCloudLoadScopeActive();
    static CloudWritePolicy GetCloudWritePolicy(std::string_view key);
    static bool ShouldSkipCloudWrite(std::string_view key);

    Json Export() const override;
    /// Throws a `JsonError` at a property of the wrong type; those before it stay written.
    void Import(const Json& properties) override;
    /// From every member that carries one of those keys: a simple property where it lives under its key, the race
    /// bundle, and each entry of a map.
    PrefKeys Mend(const Json& properties, const PrefKeys& keys) override;
};

}  // namespace qs
