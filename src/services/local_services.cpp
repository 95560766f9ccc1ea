/*
 * Chooses the folder for the player's data and opens the services on it, for a whole launch or for
 * a single edit. Both ways open PrefsStore before CloudStorage, whose Open reads the save's
 * revision.
 */
#include "services/local_services.h"

#include <cstdlib>

#include "engine/storage/prefs_store.h"
#include "services/crash/crash_reporter.h"
#include "services/publisher/analytics.h"
#include "services/publisher/cloud_storage.h"
#include "services/publisher/identity.h"
#include "services/publisher/remote_config.h"
#include "services/publisher/settings.h"

namespace qs {

namespace fs = std::filesystem;

fs::path DefaultSaveDir() {
    // An empty variable counts as unset. Without HOME the path starts at the working directory.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "quillstone";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local" / "share" / "quillstone";
}

void InstallLocalServices(const fs::path& saveDir) {
    Slot<PrefsStore>().Open(saveDir);
    Slot<CloudStorage>().Open(saveDir);
    Slot<AnalyticsLog>().Open(saveDir);
    Slot<CrashReporter>().Open(saveDir);
    LoadSettings(saveDir, Slot<Settings>());
    Slot<Identity>() = LoadIdentity(saveDir);
    RemoteConfig::Load(saveDir);
}

void EditSave(const fs::path& saveDir, const std::function<void()>& edit) {
    const Context context;
    PrefsStore& store = Slot<PrefsStore>();
    store.Open(saveDir);
    const std::int64_t revision = store.Revision();
    edit();
    store.Commit();
    // A changed revision shows that the edit reached the save. Supersede then lifts that revision
    // to at least the copy's, which has to happen before the store is closed.
    if (store.Revision() != revision) {
        Slot<CloudStorage>().Open(saveDir);
        Slot<CloudStorage>().Supersede();
    }
    store.Close();
}

}  // namespace qs
