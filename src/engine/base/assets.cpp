#include "engine/base/assets.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>

#include "engine/base/build_info.h"
#include "engine/base/context.h"
#include "engine/base/files.h"

namespace qs {
namespace {

namespace fs = std::filesystem;

fs::path FindAssetsFolder() {
    std::error_code ignored;
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    const fs::path installed = programFolder.parent_path() / "share" / "quillstone" / "assets";
    return fs::is_directory(installed, ignored) ? installed : fs::path(build::SourceAssets);
}

const fs::path& AssetsFolder() {
    static const fs::path Folder = FindAssetsFolder();
    return Folder;
}

}  // namespace

fs::path AssetPath(std::string_view path) { return AssetsFolder() / path; }

bool AssetExists(std::string_view path) {
    std::error_code ignored;
    return fs::exists(AssetPath(path), ignored);
}

std::vector<std::string> ListAssets(std::string_view folder) {
    std::vector<std::string> paths;
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(AssetPath(folder), ignored)) {
        if (entry.is_regular_file()) paths.push_back(entry.path().lexically_relative(AssetsFolder()).generic_string());
    }
    std::ranges::sort(paths);
    return paths;
}

std::string ReadAssetFile(std::string_view path) {
    auto bytes = ReadFile(AssetPath(path));
    if (!bytes) throw AssetError(fmt::format("{}: the asset is missing or cannot be read", AssetPath(path).string()));
    return std::move(*bytes);
}

AssetReadAhead::AssetReadAhead(const std::vector<std::string>& paths) {
    std::vector<std::variant<Json, std::exception_ptr>> results(paths.size());
    std::atomic<std::size_t> next = 0;
    const auto read = [&] {
        for (std::size_t i = next++; i < paths.size(); i = next++) {
            try {
                results[i] = Json::Parse(ReadAssetFile(paths[i]));
            } catch (...) {
                results[i] = std::current_exception();
            }
        }
    };
    constexpr std::size_t FilesPerThread = 8;
    const std::size_t threads =
        std::clamp<std::size_t>(paths.size() / FilesPerThread, 1, std::max(std::thread::hardware_concurrency(), 1u));
    std::vector<std::future<void>> helpers;
    for (std::size_t i = 1; i < threads; ++i) helpers.push_back(std::async(std::launch::async, read));
    read();
    for (std::future<void>& helper : helpers) helper.get();

    auto& readAhead = Slot<detail::AssetCache>().readAhead;
    for (std::size_t i = 0; i < paths.size(); ++i) readAhead.insert_or_assign(paths[i], std::move(results[i]));
}

AssetReadAhead::~AssetReadAhead() {
    if (Context::Exists()) Slot<detail::AssetCache>().readAhead.clear();
}

const void* detail::CachedAsset(std::string_view path, const std::type_info& type, AssetParser parse) {
    AssetCache& cache = Slot<AssetCache>();
    auto& assets = cache.byType[type];
    if (const auto found = assets.find(path); found != assets.end()) return found->second.get();
    try {
        if (const auto ahead = cache.readAhead.find(path); ahead != cache.readAhead.end()) {
            const std::variant<Json, std::exception_ptr> read = std::move(ahead->second);
            cache.readAhead.erase(ahead);
            if (const auto* fault = std::get_if<std::exception_ptr>(&read)) std::rethrow_exception(*fault);
            return assets.emplace(path, parse(std::get<Json>(read))).first->second.get();
        }
        return assets.emplace(path, parse(Json::Parse(ReadAssetFile(path)))).first->second.get();
    } catch (const JsonError& error) {
        throw AssetError(fmt::format("{}: {}", AssetPath(path).string(), error.what()));
    }
}

}  // namespace qs
