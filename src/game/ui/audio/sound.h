/*
 * Lists the game's sounds and gives each its clip name, the key by which the audio manager finds
 * the file. A new sound needs three entries: the enumerator, its place in the describe list and a
 * case in `ClipName`.
 */
#pragma once

#include <boost/describe.hpp>
#include <string_view>

namespace qs {

/// The clips that the game plays, each under its name in sounds/clips.json. A line of a dialogue names its own clip.
enum class Sound {
    AnvilHit,
    ClickDown,
    CountPrize,
    Electric,
    Evolve,
    GateLocked,
    GateSuccess,
    LevelComplete,
    LevelUp,
    MagicalExplosion,
    Merge,
    Pop,
    PopupPop,
    Whoosh,
};
// Boost.Describe knows only the enumerators named here, so one left out is missed by code that
// walks the described values.
BOOST_DESCRIBE_ENUM(Sound, AnvilHit, ClickDown, CountPrize, Electric, Evolve, GateLocked, GateSuccess, LevelComplete,
                    LevelUp, MagicalExplosion, Merge, Pop, PopupPop, Whoosh)

constexpr std::string_view ClipName(Sound sound) {
    // The names are keys and need not match the enumerators: `Pop` gives "Pop_2".
    switch (sound) {
        case Sound::AnvilHit: return "AnvilHit";
        case Sound::ClickDown: return "Click_Down";
        case Sound::CountPrize: return "Count Prize (long)";
        case Sound::Electric: return "Electric";
        case Sound::Evolve: return "Evolve";
        case Sound::GateLocked: return "GateLocked";
        case Sound::GateSuccess: return "GateSucces";
        case Sound::LevelComplete: return "Level Complete";
        case Sound::LevelUp: return "LevelUp";
        case Sound::MagicalExplosion: return "MagicalExplosion";
        case Sound::Merge: return "Merge";
        case Sound::Pop: return "Pop_2";
        case Sound::PopupPop: return "PopupPop";
        case Sound::Whoosh: return "Whoosh";
    }
    // Reached only by a value that is none of the enumerators.
    return {};
}

}  // namespace qs
