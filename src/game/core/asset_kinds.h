#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/assets.h"

namespace qs {

/// The files whose path begins and ends so, and how the game reads them. Each kind is declared at namespace scope
/// beside the code that reads its files, as a `SavedKey` is, so that it stands before `main`:
///
///     const AssetKind AssetKinds[] = {AssetKind::Record<MineContent>(MineContentPath)};

///
/// A launch reads every file by its kind, as the game will, which also readies it for that use.
class AssetKind {
public:
    /// A file that is read as a `T`.
    template <class T>
    static AssetKind Record(std::string_view begin, std::string_view end = ".json") {
        return Declare({begin, end, [](std::string_view path) { LoadAsset<T>(path); }, &ReadAs<T>});
    }
    /// A table of rows.
    template <class Row>
    static AssetKind List(std::string_view begin) {
        return Record<std::vector<Row>>(begin);
    }
    /// Files that are not tables, read by `load`.
    static AssetKind Other(std::string_view begin, std::string_view end, void (*load)(std::string_view path));

    struct Declaration {
        std::string_view begin;
        std::string_view end;
        void (*load)(std::string_view path);
        /// The table that `load` reads, for reading it ahead on another thread; none for what is not a table.
        AssetToRead (*readAhead)(std::string path) = nullptr;
    };

private:
    AssetKind() = default;
    static AssetKind Declare(Declaration declaration);
};

/// Reads an asset as the game will. Throws `AssetError`. Returns false, having read nothing, for a file of no known
/// kind.
bool LoadByKind(std::string_view path);
/// The file, read ahead as the type that `LoadByKind` will ask for; JSON for a file of no known type.
AssetToRead ReadAheadByKind(std::string path);
/// How many kinds claim the file, which is one for every asset; for tests, as nothing in the game asks.
int KindsClaiming(std::string_view path);

}  // namespace qs
