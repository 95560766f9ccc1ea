/*
 * Keeps the replacing values as plain text in one table, shared through a slot, and converts them
 * at each read. Load copies the folder's file into that table, and Set changes single entries.
 * Store works on the file alone, so a running game sees the change only after another Load.
 */
#include "services/publisher/remote_config.h"

#include <map>

#include "engine/base/context.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/number_text.h"

namespace qs::RemoteConfig {
namespace {

constexpr const char* FileName = "remote_config.json";

struct Values {
    // The transparent std::less<> lets `find` take a string_view without making a std::string of
    // it.
    std::map<std::string, std::string, std::less<>> texts;
};

Json ReadValues(const std::filesystem::path& saveDir) {
    return Json::Parse(ReadFile(saveDir / FileName).value_or("{}"));
}

}  // namespace

std::string GetString(std::string_view key, std::string_view defaultValue) {
    const auto& texts = Slot<Values>().texts;
    const auto found = texts.find(key);
    return found == texts.end() ? std::string(defaultValue) : found->second;
}

int GetInt(std::string_view key, int defaultValue) { return ParseNumber<int>(GetString(key)).value_or(defaultValue); }

float GetFloat(std::string_view key, float defaultValue) {
    return ParseNumber<float>(GetString(key)).value_or(defaultValue);
}

bool GetBool(std::string_view key, bool defaultValue) {
    // An absent key gives an empty text, which matches neither pair and so ends in the default.
    const std::string text = GetString(key);
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return defaultValue;
}

void Set(std::string_view key, std::string value) { Slot<Values>().texts[std::string(key)] = std::move(value); }

void Load(const std::filesystem::path& saveDir) {
    try {
        const Json values = ReadValues(saveDir);
        for (const auto& [key, value] : values.Members()) {
            // Other types are kept as JSON text, so true becomes "true", which GetBool accepts. A
            // null leaves an earlier value in place.
            if (!value.IsNull()) Set(key, value.IsString() ? value.AsString() : value.Dump());
        }
    } catch (const JsonError& error) {
        Log::Warning("{} is ignored: {}", (saveDir / FileName).string(), error.what());
    }
}

void Store(const std::filesystem::path& saveDir, std::string_view key, std::string_view value) {
    // Nothing is caught here, unlike in Load: a file that does not parse throws before the write,
    // and so is not replaced.
    Json values = ReadValues(saveDir);
    values.Set(key, value);
    std::filesystem::create_directories(saveDir);
    WriteFileAtomically(saveDir / FileName, values.Dump(true) + "\n");
}

}  // namespace qs::RemoteConfig
