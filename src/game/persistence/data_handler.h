#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/assets.h"
#include "engine/base/json_record.h"
#include "game/persistence/base_data_so.h"

namespace qs {

/// The data assets of this launch, by name. Beside each stands a "Default_" twin, which is never saved. A stored
/// record is taken as it is: features pad their own lists.
class DataHandler {
public:
    /// Registers an authored asset and its twin, unless they are there already. Each area registers its own from its
    /// scene builder, so that the start-up loads them with the rest.
    template <class T>
    static void RegisterData() {
        Register(
            T::AssetName,
            [](const std::string& path) -> std::unique_ptr<BaseDataSO> {
                return std::make_unique<T>(LoadAsset<T>(path));
            },
            [](const Json& json, BaseDataSO& out) { FromJson(json, static_cast<T&>(out)); },
            [](const BaseDataSO& value) { return ToJson(static_cast<const T&>(value)); });
    }

    /// At the start-up: loads what is stored over every registered asset.
    static void InitializeData();
    /// Unsaved changes to an asset that has a stored text are lost. Text that cannot be read is logged and changes
    /// nothing.
    static void LoadAllData();

    /// Good for the whole launch; null when the asset is of another type. Throws `std::out_of_range` for an unknown
    /// name.
    template <class T>
    static T* GetData(std::string_view name = T::AssetName) {
        return dynamic_cast<T*>(&Find(name));
    }

    /// Stores one asset and flushes.
    static void SaveData(const BaseDataSO& data);
    /// Stores them all, flushes and uploads.
    static void SaveAllData();

    // These change memory only.
    static void OverwriteDataWithDefault(std::string_view dataName);
    static void OverwriteAllDataWithDefaults();

    /// The registered assets, without the twins.
    static std::vector<std::string> SavedNames();
    static std::string StorageKey(std::string_view name);

private:
    static BaseDataSO& Find(std::string_view name);
    static void Register(std::string_view assetName, std::unique_ptr<BaseDataSO> (*load)(const std::string& path),
                         void (*read)(const Json&, BaseDataSO&), Json (*write)(const BaseDataSO&));
};

}  // namespace qs
