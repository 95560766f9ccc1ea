/*
 * Holds a registry of named assets, each kept with the functions that turn its real type into JSON
 * and back. Registering loads the authored file and its twin; loading then lays the stored text
 * over the assets that are not twins, and saving writes them out through the same functions.
 * Assets must be registered before a load, which goes through the registered names only. The twins
 * supply the values for a reset.
 */
#include "game/persistence/data_handler.h"

#include <map>
#include <memory>

#include "engine/base/assets.h"
#include "engine/base/context.h"
#include "engine/base/log.h"
#include "engine/storage/record.h"
#include "services/publisher/cloud_storage.h"

namespace qs {
namespace {

constexpr std::string_view TwinPrefix = "Default_";

/// An asset with the means to read and write its real type.
struct Registration {
    // Both functions cast to one concrete type without a check, so they must come from the same
    // registration as the data.
    std::unique_ptr<BaseDataSO> data;
    void (*read)(const Json&, BaseDataSO&);
    Json (*write)(const BaseDataSO&);
};

struct Registry {
    // The transparent comparator lets a `string_view` be looked up without building a string.
    std::map<std::string, Registration, std::less<>> loadedData;
};

auto& LoadedData() { return Slot<Registry>().loadedData; }

std::string TwinName(std::string_view name) { return fmt::format("{}{}", TwinPrefix, name); }

const Registration& Registered(std::string_view name) {
    const auto found = LoadedData().find(name);
    if (found == LoadedData().end()) throw std::out_of_range(fmt::format("No data asset is named '{}'.", name));
    return found->second;
}

void LoadData(const Registration& asset) {
    const std::string key = DataHandler::StorageKey(asset.data->name);
    const std::string text = Prefs::GetString(key);
    // With nothing stored, the asset keeps the values it has, at start-up the authored ones.
    if (detail::IsBlankRecord(text)) return;
    try {
        asset.read(Json::Parse(text), *asset.data);
    } catch (const JsonError& error) {
        detail::WarnOfUnreadableRecord(key, error);
    }
}

// The writer is found by the record's name, not its type, so the record must be of the type
// registered under that name. An unregistered name throws.
void Store(const BaseDataSO& data) {
    Prefs::SetString(DataHandler::StorageKey(data.name), Registered(data.name).write(data).Dump());
}

}  // namespace

void DataHandler::Register(std::string_view assetName, std::unique_ptr<BaseDataSO> (*load)(const std::string& path),
                           void (*read)(const Json&, BaseDataSO&), Json (*write)(const BaseDataSO&)) {
    for (const std::string& name : {std::string(assetName), TwinName(assetName)}) {
        // An asset already there keeps its object, so pointers from `GetData` stay good and
        // changes made in play survive a second registration.
        if (LoadedData().contains(name)) continue;
        std::unique_ptr<BaseDataSO> data = load("data/datas/" + name + ".json");
        data->name = name;
        LoadedData()[name] = {std::move(data), read, write};
    }
}

void DataHandler::InitializeData() { LoadAllData(); }

void DataHandler::LoadAllData() {
    for (const std::string& name : SavedNames()) LoadData(Registered(name));
}

void DataHandler::SaveData(const BaseDataSO& data) {
    Store(data);
    Prefs::Flush();
}

void DataHandler::SaveAllData() {
    for (const std::string& name : SavedNames()) Store(Find(name));
    // One flush after the loop covers every asset.
    Prefs::Flush();
    Slot<CloudStorage>().Save();
    Log::Info("All data saved.");
}

void DataHandler::OverwriteDataWithDefault(std::string_view dataName) {
    const std::string twinName = TwinName(dataName);
    if (!LoadedData().contains(dataName) || !LoadedData().contains(twinName)) {
        return Log::Warning("Either default data '{}' or target data '{}' does not exist.", twinName, dataName);
    }
    const Registration& asset = Registered(dataName);
    // Copying by way of JSON fills the existing object instead of replacing it, so pointers from
    // `GetData` stay valid and see the reset values. The twin was registered with the same
    // functions, so the target's writer fits it.
    asset.read(asset.write(Find(twinName)), *asset.data);
    Log::Info("Data '{}' has been overwritten with its default values.", dataName);
}

void DataHandler::OverwriteAllDataWithDefaults() {
    for (const std::string& name : SavedNames()) OverwriteDataWithDefault(name);
    Log::Info("All non-default data has been overwritten with their default values.");
}

std::vector<std::string> DataHandler::SavedNames() {
    std::vector<std::string> names;
    for (const auto& [name, asset] : LoadedData()) {
        // The prefix alone marks a twin, so an asset whose own name began with "Default_" would be
        // neither loaded nor saved with the rest.
        if (!name.starts_with(TwinPrefix)) names.push_back(name);
    }
    return names;
}

std::string DataHandler::StorageKey(std::string_view name) { return fmt::format("Data_{}", name); }

BaseDataSO& DataHandler::Find(std::string_view name) { return *Registered(name).data; }

}  // namespace qs
