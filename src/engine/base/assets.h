#pragma once

#include <atomic>
#include <exception>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <variant>
#include <vector>

#include "engine/base/json_record.h"

// The authored files under assets/. Every `path` is relative to that folder, such as "data/eras.json".
namespace qs {

/// A missing or malformed asset; the message names the file and the member.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Where the file lies, whatever the working folder: beside an installed program, or else in the source tree.
std::filesystem::path AssetPath(std::string_view path);
bool AssetExists(std::string_view path);
/// The paths of the files in a folder and below it, sorted.
std::vector<std::string> ListAssets(std::string_view folder);
/// The file's bytes, not cached.
std::string ReadAssetFile(std::string_view path);

namespace detail {
/// What has been read in this launch, by type and path.
struct AssetCache {
    std::map<std::type_index, std::map<std::string, std::shared_ptr<const void>, std::less<>>> byType;
    /// Files read and parsed ahead, waiting to be loaded; a failure waits to be thrown there.
    std::map<std::string, std::variant<Json, std::exception_ptr>, std::less<>> readAhead;
};

using AssetParser = std::shared_ptr<const void> (*)(const Json&);
const void* CachedAsset(std::string_view path, const std::type_info& type, AssetParser parse);

template <class T>
std::shared_ptr<const void> ParseAsset(const Json& json) {
    return std::make_shared<T>(FromJson<T>(json, JsonStyle::Asset));
}
}  // namespace detail

/// A JSON file to read ahead, and the type that it will be loaded as, if known.
struct AssetToRead {
    std::string path;
    const std::type_info* type = nullptr;
    detail::AssetParser parse = nullptr;
};

/// The file, to be loaded as a `T`.
template <class T>
AssetToRead ReadAs(std::string path) {
    return {std::move(path), &typeid(T), &detail::ParseAsset<T>};
}

/// Reads and parses these JSON files on several threads from the moment that it is made, and converts those of a known
/// type, which needs no context: a launch can begin it before the window opens. Once handed over, and while it lives,
/// they stand ready for `LoadAsset`; those of another type are converted then.
class AssetReadAhead {
public:
    explicit AssetReadAhead(std::vector<AssetToRead> files);
    ~AssetReadAhead();
    AssetReadAhead(const AssetReadAhead&) = delete;
    AssetReadAhead& operator=(const AssetReadAhead&) = delete;

    /// Waits until all are read, and puts them in the current context's cache.
    void HandOver();

private:
    void ReadSome();
    void Wait();

    std::vector<AssetToRead> files_;
    std::vector<std::variant<Json, std::shared_ptr<const void>, std::exception_ptr>> results_;
    std::atomic<std::size_t> next_ = 0;
    std::vector<std::future<void>> readers_;
    bool handedOver_ = false;
};

/// The file read as a `T`. It is parsed once, and the reference stays good for the whole launch.
template <class T>
const T& LoadAsset(std::string_view path) {
    return *static_cast<const T*>(detail::CachedAsset(path, typeid(T), &detail::ParseAsset<T>));
}

}  // namespace qs
