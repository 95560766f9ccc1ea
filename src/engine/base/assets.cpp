#include "engine/base/assets.h"

#include <fmt/format.h>

#include <algorithm>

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

const void* detail::CachedAsset(std::string_view path, const std::type_info& type, AssetParser parse) {
    auto& assets = Slot<AssetCache>().byType[type];
    if (const auto found = assets.find(path); found != assets.end()) return found->second.get();
    try {
        return assets.emplace(path, parse(Json::Parse(ReadAssetFile(path)))).first->second.get();
    } catch (const JsonError& error) {
        throw AssetError(fmt::format("{}: {}", AssetPath(path).string(), error.what()));
    }
}

}  // namespace qs
