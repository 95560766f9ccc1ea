/*
 * Finds the asset files, reads them and keeps what was parsed in the context's `AssetCache`. A
 * read-ahead fills its own results on several threads without touching the context; `HandOver`
 * then moves them into the cache on the calling thread. `CachedAsset` looks for a converted asset
 * first, then for JSON read ahead, and goes to the disk last.
 */
#include "engine/base/assets.h"

#include <fmt/format.h>

#include <algorithm>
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
    // A program at /opt/game/bin/play looks in /opt/game/share/quillstone/assets.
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
    // A folder that is missing gives an empty list, since the error code keeps the iterator's
    // constructor from throwing.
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

AssetReadAhead::AssetReadAhead(std::vector<AssetToRead> files) : files_(std::move(files)), results_(files_.size()) {
    constexpr std::size_t FilesPerThread = 8;
    // One thread for every 8 files, within what the hardware runs at once: 40 files ask for 5
    // threads, and 3 files still get one. The inner maximum is there because
    // `hardware_concurrency` may return 0.
    const std::size_t threads =
        std::clamp<std::size_t>(files_.size() / FilesPerThread, 1, std::max(std::thread::hardware_concurrency(), 1u));
    for (std::size_t i = 0; i < threads; ++i)
        readers_.push_back(std::async(std::launch::async, [this] { ReadSome(); }));
}

AssetReadAhead::~AssetReadAhead() {
    Wait();
    // Drops the JSON that nothing has loaded; converted assets stay in the cache. The context may
    // be gone by now, and `Slot` would then throw from a destructor.
    if (handedOver_ && Context::Exists()) Slot<detail::AssetCache>().readAhead.clear();
}

void AssetReadAhead::ReadSome() {
    // The atomic counter gives each index to a single thread, so the results need no lock.
    for (std::size_t i = next_++; i < files_.size(); i = next_++) {
        try {
            Json json = Json::Parse(ReadAssetFile(files_[i].path));
            if (files_[i].parse) {
                results_[i] = files_[i].parse(json);
            } else {
                results_[i] = std::move(json);
            }
        } catch (...) {
            // Kept in place of the result, so one bad file neither stops the others nor surfaces
            // before it is loaded.
            results_[i] = std::current_exception();
        }
    }
}

void AssetReadAhead::Wait() {
    // Helps with what is left rather than waiting idle.
    ReadSome();
    // A future can be read only once. Emptying the list first lets the destructor wait again after
    // `HandOver`.
    for (std::future<void>& reader : std::exchange(readers_, {})) reader.get();
}

void AssetReadAhead::HandOver() {
    Wait();
    detail::AssetCache& cache = Slot<detail::AssetCache>();
    for (std::size_t i = 0; i < files_.size(); ++i) {
        const AssetToRead& file = files_[i];
        if (auto* asset = std::get_if<std::shared_ptr<const void>>(&results_[i])) {
            // An asset that is cached already is kept, because references to it may have been
            // given out.
            cache.byType[*file.type].try_emplace(file.path, std::move(*asset));
        } else if (auto* json = std::get_if<Json>(&results_[i])) {
            cache.readAhead.insert_or_assign(file.path, std::move(*json));
        } else {
            cache.readAhead.insert_or_assign(file.path, std::get<std::exception_ptr>(results_[i]));
        }
    }
    results_.clear();
    handedOver_ = true;
}

const void* detail::CachedAsset(std::string_view path, const std::type_info& type, AssetParser parse) {
    AssetCache& cache = Slot<AssetCache>();
    auto& assets = cache.byType[type];
    if (const auto found = assets.find(path); found != assets.end()) return found->second.get();
    try {
        if (const auto ahead = cache.readAhead.find(path); ahead != cache.readAhead.end()) {
            const std::variant<Json, std::exception_ptr> read = std::move(ahead->second);
            // Taken out before it is used: a failure is thrown once, and the next load reads the
            // file again.
            cache.readAhead.erase(ahead);
            // Rethrown inside the `try`, so that a JSON error from a reader thread also gets the
            // file's path.
            if (const auto* fault = std::get_if<std::exception_ptr>(&read)) std::rethrow_exception(*fault);
            return assets.emplace(path, parse(std::get<Json>(read))).first->second.get();
        }
        return assets.emplace(path, parse(Json::Parse(ReadAssetFile(path)))).first->second.get();
    } catch (const JsonError& error) {
        throw AssetError(fmt::format("{}: {}", AssetPath(path).string(), error.what()));
    }
}

}  // namespace qs
