#include "app/asset_check.h"

#include <sstream>

#include "engine/base/build_info.h"
#include "engine/base/context.h"
#include "engine/base/log.h"
#include "engine/ui/font.h"
#include "game/core/asset_kinds.h"

namespace qs {

namespace {

std::vector<std::string> AllAssets() {
    std::vector<std::string> paths;
    std::istringstream list(build::AssetFiles);
    for (std::string path; std::getline(list, path, ';');) paths.push_back(std::move(path));
    return paths;
}

std::vector<AssetToRead> Tables(const std::vector<std::string>& paths) {
    std::vector<AssetToRead> tables;
    for (const std::string& path : paths) {
        if (path.ends_with(".json")) tables.push_back(ReadAheadByKind(path));
    }
    return tables;
}

}  // namespace

AssetCheck::AssetCheck() : paths_(AllAssets()), tables_(Tables(paths_)) {}

void AssetCheck::Run() {
    tables_.HandOver();
    Slot<Font>();
    for (const std::string& path : paths_) {
        // Reading a file of no known kind shows at least that it is there.
        if (!LoadByKind(path)) ReadAssetFile(path);
    }
}

void AssetFaultWatch::Attach() {
    Slot<LogSink>().intercept = [this](const std::exception& error) {
        if (!fault_ && dynamic_cast<const AssetError*>(&error)) fault_ = std::current_exception();
        // What goes wrong in the rest of that frame only follows from it.
        return fault_ != nullptr;
    };
}

void AssetFaultWatch::RethrowFault() const {
    if (fault_) std::rethrow_exception(fault_);
}

}  // namespace qs
