/*
 * Waits for the cloud storage in two timed steps, then restores the save. If the core is not ready
 * in time, nothing is restored and isLoaded stays false. A missing network or a late request costs
 * only the server sync: Restore still runs.
 */
#include "game/core/flow/tormalis_storage_initializer.h"

#include "engine/async/wait.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "game/persistence/tormalis_save_data.h"
#include "services/publisher/connectivity.h"

namespace qs {
namespace {

/// Waits for a flag of the cloud storage; false when the time runs out first.
TaskOf<bool> WaitFor(bool (CloudStorage::*flag)() const, float timeout) {
    // The flag is checked before the clock, so one that is already set returns without waiting a
    // frame.
    for (float elapsed = 0; !(Slot<CloudStorage>().*flag)();) {
        elapsed += Time::UnscaledDelta();
        if (elapsed > timeout) co_return false;
        co_await NextFrame();
    }
    co_return true;
}

}  // namespace

Task TormalisStorageInitializer::InitializeAsync() {
    if (isLoaded) {
        Log::Warning("[TormalisStorageInitializer] Storage already loaded, skipping.");
        co_return;
    }
    if (!co_await WaitFor(&CloudStorage::IsCoreReady, TIMEOUT_TORMALIS_CORE)) {
        Log::Error("[TormalisStorageInitializer] Timeout: TormalisCore never ready.");
        co_return;
    }
    if (!Slot<Connectivity>().reachable) {
        Log::Warning("[TormalisStorageInitializer] No internet, skipping server sync.");
    } else if (!co_await WaitFor(&CloudStorage::IsRequestDone, TIMEOUT_STORAGE_REQUEST)) {
        Log::Warning("[TormalisStorageInitializer] Storage request timed out, using local data.");
    }
    Restore();
}

void TormalisStorageInitializer::Restore() {
    try {
        // This object lives to the end of the try block, so the scope spans the whole Load call.
        const auto scope = TormalisSaveData::BeginCloudLoadScope();
        Slot<CloudStorage>().Load(std::make_shared<TormalisSaveData>());
        // Not reached when Load throws, so a later InitializeAsync may try again.
        isLoaded = true;
        Log::Info("[TormalisStorageInitializer] Tormalis Storage loaded successfully.");
    } catch (const std::exception& error) {
        Log::Error("[TormalisStorageInitializer] Failed: {}", error.what());
    }
}

}  // namespace qs
