/*
 * Reads settings.json over the settings it is given; a missing file counts as an empty object, and
 * a JSON error ends in a warning.
 */
#include "services/publisher/settings.h"

#include "engine/base/files.h"
#include "engine/base/json_record.h"
#include "engine/base/log.h"

namespace qs {

void LoadSettings(const std::filesystem::path& saveDir, Settings& settings) {
    const std::filesystem::path path = saveDir / "settings.json";
    try {
        FromJson(Json::Parse(ReadFile(path).value_or("{}")), settings, JsonStyle::Asset);
    } catch (const JsonError& error) {
        Log::Warning("{} is ignored: {}", path.string(), error.what());
    }
}

}  // namespace qs
