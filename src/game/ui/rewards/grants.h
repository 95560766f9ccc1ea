#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/node.h"
#include "engine/ui/sprite.h"
#include "game/core/granted_item.h"

namespace qs {

/// How a box that shows a granted item is drawn where it stands.
struct GrantBoxStyle {
    /// The side of a currency's tile.
    float itemSize = 112;
    /// The box of a shop's offer: a tap on gear opens the piece's look-up rather than telling its name.
    bool offer = false;
};

/// What the owner of one kind of granted item answers. Every member is required.
struct GrantKindRules {
    /// Hands the item over; `source` is what analytics is told.
    std::function<void(const GrantedItem& item, const std::string& source)> give;
    /// Whether the tables have what it names and its keeper is there to take it now.
    std::function<bool(const GrantedItem& item)> canGive;
    /// Shows the item under `parent` and returns the box's node; `kept`, when it is a box of this kind, is set up
    /// again instead. Null when the tables lack the item.
    std::function<Node*(Node& parent, const GrantedItem& item, Node* kept, const GrantBoxStyle& style)> show;
    /// As a shop's row names it; empty when the tables lack it.
    std::function<std::string(const GrantedItem& item)> name;
    /// The picture in its box, for a tile that is not its box, such as a profile's; none when the tables lack it.
    std::function<Sprite(const GrantedItem& item)> picture;
    /// The colour behind its box.
    std::function<Color(const GrantedItem& item)> color;
};

/// Registers the owner of a kind, from the owner's own area: its scene builder or its start-up. A second registration
/// replaces the first. Those who grant name no owner: they build a `GrantedItem` and call the functions below.
void RegisterGrantKind(GrantKind kind, GrantKindRules rules);

/// Each throws `std::logic_error` for a kind that no owner registered, so that a grant is never lost in silence.
namespace Grants {

void Give(const GrantedItem& item, const std::string& source);
/// Gives each item in turn, and then shows them all together in the rewards popup.
void GiveAndShow(const std::vector<GrantedItem>& items, const std::string& source);
bool CanGive(const GrantedItem& item);
/// Shows the item as `GrantKindRules::show` does; a `kept` box that it does not reuse is destroyed.
Node* Show(Node& parent, const GrantedItem& item, Node* kept = nullptr, const GrantBoxStyle& style = {});
std::string NameOf(const GrantedItem& item);
Sprite PictureOf(const GrantedItem& item);
Color ColorOf(const GrantedItem& item);

}  // namespace Grants

/// The box `Box` that `kept` carries, else a new one from `build()`: the usual body of `GrantKindRules::show`.
template <class Box, class Build>
Box& KeptOrBuilt(Node* kept, const Build& build) {
    if (Box* box = kept ? kept->Get<Box>() : nullptr) return *box;
    return build();
}

}  // namespace qs
