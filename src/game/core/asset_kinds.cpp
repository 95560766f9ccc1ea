/*
 * Keeps a list of asset kinds, each a path's beginning and ending with the functions that read
 * such files, and picks the kind for a given path. AssetKind constants fill the list as they are
 * constructed; LoadByKind and ReadAheadByKind then look the path up through the same KindOf, so
 * both agree on its type.
 */
#include "game/core/asset_kinds.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/base/context.h"
#include "engine/render/animation_data.h"
#include "engine/render/effect_data.h"
#include "engine/render/model_data.h"
#include "engine/ui/icons.h"

namespace qs {
namespace {

/// Filled before `main` and only read after it.
std::vector<AssetKind::Declaration>& Declared() {
    // Made on first use, so a constant in another source file can declare its kind whichever file
    // is initialised first.
    static std::vector<AssetKind::Declaration> kinds;
    return kinds;
}

// The two parts may overlap: a beginning that is a whole path ending in ".json" still matches the
// ending ".json".
bool Claims(const AssetKind::Declaration& kind, std::string_view path) {
    return path.starts_with(kind.begin) && path.ends_with(kind.end);
}

/// Of those that claim the path, the one that names the most of it, so that the order of declaring does not count.
const AssetKind::Declaration* KindOf(std::string_view path) {
    const AssetKind::Declaration* found = nullptr;
    for (const AssetKind::Declaration& kind : Declared()) {
        // For "models/pets/cat.json", a kind "models/" with ".json" names 12 characters and a kind
        // "models/pets/" with ".json" names 17, so the second wins.
        if (Claims(kind, path) &&
            (!found || kind.begin.size() + kind.end.size() > found->begin.size() + found->end.size()))
            found = &kind;
    }
    return found;
}

// The files that the engine reads.
const AssetKind AssetKinds[] = {
    AssetKind::Record<AnimationData>("animations/"),
    AssetKind::Record<EffectData>("effects/"),
    AssetKind::Other("icons/", ".json", [](std::string_view) { Slot<Icons>(); }),
    AssetKind::Record<ModelData>("models/"),
    AssetKind::Other("sounds/", ".wav", [](std::string_view path) { LoadAudioClip(path); }),
};

}  // namespace

// Leaves readAhead null, which sends these files down the plain path in ReadAheadByKind.
AssetKind AssetKind::Other(std::string_view begin, std::string_view end, void (*load)(std::string_view path)) {
    return Declare({begin, end, load});
}

AssetKind AssetKind::Declare(Declaration declaration) {
    // Adding to the list is the whole effect; the object returned carries nothing and only lets a
    // constant's initialiser run this.
    Declared().push_back(declaration);
    return {};
}

bool LoadByKind(std::string_view path) {
    const AssetKind::Declaration* kind = KindOf(path);
    if (kind) kind->load(path);
    return kind != nullptr;
}

AssetToRead ReadAheadByKind(std::string path) {
    const AssetKind::Declaration* kind = KindOf(path);
    // An unknown path and a kind without readAhead end alike, with the path alone. The path may be
    // moved here because the lookup is over and the kind does not point into it.
    return kind && kind->readAhead ? kind->readAhead(std::move(path)) : AssetToRead{std::move(path)};
}

int KindsClaiming(std::string_view path) {
    return static_cast<int>(std::ranges::count_if(Declared(), [&](const auto& kind) { return Claims(kind, path); }));
}

}  // namespace qs
