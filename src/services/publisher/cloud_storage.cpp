#include "services/publisher/cloud_storage.h"

#include <algorithm>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/storage/prefs_store.h"

namespace qs {
namespace {

/// Far beyond any real count, and far enough from the end of the range to go on counting.
constexpr std::int64_t MaxRevision = std::int64_t{1} << 53;

}  // namespace

void CloudStorage::Open(const std::filesystem::path& saveDir) {
    file_ = saveDir / "cloud.json";
    KeepToOwnerWithKin(file_);
    supersededRevision_ = Slot<PrefsStore>().Revision();
    const auto text = ReadFile(file_);
    if (!text) return;
    try {
        const Json json = Json::Parse(*text);
        copy = Copy{std::min(json["revision"].AsInt(), MaxRevision), Json::Object(json["properties"].Members())};
    } catch (const JsonError& error) {
        Log::Warning("{} is ignored: {}", file_.string(), error.what());
    }
}

void CloudStorage::Load(std::shared_ptr<CloudRecord> record) {
    record_ = std::move(record);
    if (failing) throw std::runtime_error("the cloud storage does not answer");
    PrefsStore& store = Slot<PrefsStore>();
    const PrefKeys unreadable = store.Unreadable();
    PrefKeys mended;
    if (copy && copy->revision <= supersededRevision_) {
        if (!unreadable.empty()) mended = record_->Mend(copy->properties, unreadable);
        if (!mended.empty()) store.Report(SaveTrouble::MendedFromCloud);
    } else if (copy) {
        Supersede();
        record_->Import(copy->properties);
        restored_ = true;
        // What the copy holds of those values came back with it.
        if (!unreadable.empty()) mended = record_->Mend(copy->properties, unreadable);
    }
    if (std::ranges::any_of(unreadable, [&](const std::string& key) { return !mended.contains(key); })) {
        store.Report(SaveTrouble::PartLost);
    }
}

void CloudStorage::Save() {
    ++saveRequests;
    if (!record_ || failing) return;
    try {
        // The committed revision, although the copy also holds this frame's writes: if a kill drops those, the copy
        // must not bring half of them back.
        Copy upload{std::max<std::int64_t>(1, Slot<PrefsStore>().Revision()), record_->Export()};
        if (!file_.empty()) {
            WriteFileAtomically(
                file_, Json::Object({{"revision", upload.revision}, {"properties", upload.properties}}).Dump());
        }
        copy = std::move(upload);
        Supersede();
    } catch (const std::exception& error) {
        Log::Warning("The cloud copy was not renewed: {}", error.what());
    }
}

void CloudStorage::Supersede() {
    if (!copy) return;
    supersededRevision_ = std::max(supersededRevision_, copy->revision);
    Slot<PrefsStore>().RaiseRevision(copy->revision);
}

}  // namespace qs
