#include "services/publisher/settings.h"

#include "engine/base/files.h"
#include "engine/base/json_record.h"
#include "engine/base/log.h"

namespace qs {

Settings LoadSettings(const std::filesystem::path& saveDir) {
    const std::filesystem::path path = saveDir / "settings.json";
    try {
        return FromJson<Settings>(Json::Parse(ReadFile(path).value_or("{}")), JsonStyle::Asset);
    } catch (const JsonError& error) {
        Log::Warning("{} is ignored: {}", path.string(), error.what());
        return {};
    }
}

}  // namespace qs
