/*
 * Builds pickups by kind and lends them out again and again. `LookOf` maps a kind to its currency
 * and model, and `BuildPickup` makes a piece from that. `Spawn` finds or creates the pool of the
 * kind and resets the piece, because a used one comes back as its flight left it. `Despawn` must
 * get the piece when it is done.
 */
#include "game/run/pickups/pickup_pool.h"

#include "engine/render/model.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "game/core/game_mode.h"

namespace qs {
namespace {

// What tells one kind from another; several kinds share a model and differ in palette.
struct PickupLook {
    CurrencyType currency;
    const char* model;
    Palette palette;
    // Makes the piece a `Diamond` with particles instead of a plain `Collectable`.
    bool sparkles = false;
};

PickupLook LookOf(PickupKind kind) {
    switch (kind) {
        case PickupKind::Money: return {CurrencyType::Money, "pickups/money", {}};
        case PickupKind::BlueMoney: return {CurrencyType::Money, "pickups/money", {{"note", Color::Hex(0x2f8ff0)}}};
        case PickupKind::RaceCoin: return {CurrencyType::RaceCoin, "pickups/coin", {{"rim", Color::Hex(0xf58a2f)}}};
        case PickupKind::Coin: return {CurrencyType::Coins, "pickups/coin", {}};
        case PickupKind::Diamond: return {CurrencyType::Diamonds, "pickups/diamond", {}, true};
        case PickupKind::DuplicateDiamond:
            return {CurrencyType::Diamonds, "pickups/diamond", {{"stone", Color::Hex(0x22e0c9)}}, true};
        case PickupKind::Gem:
            return {CurrencyType::Gems,
                    "pickups/diamond",
                    {{"stone", Color::Hex(0xb04cf0)}, {"top", Color::Hex(0xf0a8ff)}},
                    true};
        case PickupKind::Scroll: return {CurrencyType::Scroll, "pickups/scroll", {}};
    }
    // The switch has no default, so that a compiler can warn about a kind without a case; a value
    // outside the enum ends up here.
    throw std::logic_error("unknown kind of pickup");
}

Collectable& AddSparklingPiece(Node& node) {
    auto& diamond = node.Add<Diamond>();
    diamond.diamondParticle = node.Add<ParticleSystem>("road/glint");
    return diamond;
}

Collectable& BuildPickup(Node& parent, PickupKind kind) {
    const PickupLook look = LookOf(kind);
    Node& node = SpawnModel(parent, look.model, look.palette).node();
    Collectable& piece = look.sparkles ? AddSparklingPiece(node) : node.Add<Collectable>();
    // Set once at building. Each kind has its own pool, so both stay right when the piece is
    // reused.
    piece.kind = kind;
    piece.currencyType = look.currency;
    return piece;
}

}  // namespace

PickupKind IncomePickup() { return InRaceMode() ? PickupKind::RaceCoin : PickupKind::Money; }

Collectable& PickupPool::Spawn(PickupKind kind, Vec3 position) {
    // Holds `kind` by value, so the builder stays valid after this call returns.
    const auto build = [kind](Node& parent) -> Collectable& { return BuildPickup(parent, kind); };
    // Creates a pool on the first request for a kind; later requests find the existing one.
    Collectable& piece = pools_.try_emplace(kind, build, node(), 0).first->second.GetInstance();
    piece.node().SetParent(node(), Keep::LocalPlace);
    piece.node().SetPosition(position);
    // A piece that has flown to the bar is tilted and shrunk to 0.4, so rotation and scale are
    // both put back.
    piece.node().SetLocalEuler({});
    piece.node().SetScale(1);
    return piece;
}

void PickupPool::Despawn(Collectable& piece) {
    // A tween left running would go on moving the piece, or call its completion, after it has been
    // lent out again.
    Tween::KillAll(piece);
    piece.node().SetActive(false);
    // Takes the piece off the camera, under which it flew to the bar.
    piece.node().SetParent(node(), Keep::LocalPlace);
}

}  // namespace qs
