#include "app/asset_check.h"

#include <sstream>

#include "engine/base/assets.h"
#include "engine/base/build_info.h"
#include "engine/base/context.h"
#include "engine/base/log.h"
#include "engine/ui/font.h"
#include "game/wiring/asset_kinds.h"

namespace qs {

void CheckAssets() {
    Slot<Font>();
    std::vector<std::string> paths, tables;
    std::istringstream list(build::AssetFiles);
    for (std::string path; std::getline(list, path, ';');) {
        if (path.ends_with(".json")) tables.push_back(path);
        paths.push_back(std::move(path));
    }
    const AssetReadAhead readAhead(tables);
    for (const std::string& path : paths) {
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
