/*
 * Routes each question about a granted item to the rules its kind's owner registered. The rules
 * live in a registry held by the current context, so owners must register in that context before
 * anything is granted or shown.
 */
#include "game/ui/rewards/grants.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/context.h"
#include "engine/base/enum_names.h"
#include "game/ui/rewards/rewards_panel.h"

namespace qs {
namespace {

/// By kind, in this scene's context.
struct Registry {
    std::array<GrantKindRules, EnumCount<GrantKind>> kinds;
};

const GrantKindRules& RulesOf(GrantKind kind) {
    const auto index = static_cast<std::size_t>(kind);
    const auto& kinds = Slot<Registry>().kinds;
    // An empty `give` marks a slot that nobody has filled.
    if (index >= kinds.size() || !kinds[index].give)
        throw std::logic_error(fmt::format("no owner has registered granted items of kind {}", EnumName(kind)));
    return kinds[index];
}

}  // namespace

void RegisterGrantKind(GrantKind kind, GrantKindRules rules) {
    // Checked in full here because `RulesOf` later looks only at `give`.
    if (!rules.give || !rules.canGive || !rules.show || !rules.name || !rules.picture || !rules.color)
        throw std::invalid_argument(fmt::format("the rules of granted {} lack an answer", EnumName(kind)));
    Slot<Registry>().kinds.at(static_cast<std::size_t>(kind)) = std::move(rules);
}

namespace Grants {

void Give(const GrantedItem& item, const std::string& source) { RulesOf(item.kind).give(item, source); }

void GiveAndShow(const std::vector<GrantedItem>& items, const std::string& source) {
    for (const GrantedItem& item : items) {
        // An amount of zero or less is not given, but the item stays in the list that the popup
        // shows.
        if (item.amount > 0) Give(item, source);
    }
    if (items.empty()) return;
    // Without a panel the items have still been given; only the display is skipped.
    if (const auto panel = RewardsPanel::Instance()) panel->DisplayRewards(items);
}

bool CanGive(const GrantedItem& item) { return RulesOf(item.kind).canGive(item); }

Node* Show(Node& parent, const GrantedItem& item, Node* kept, const GrantBoxStyle& style) {
    Node* shown = RulesOf(item.kind).show(parent, item, kept, style);
    // Also destroys the kept box when nothing could be shown, so callers must go on with the
    // returned node and drop the old pointer.
    if (kept && kept != shown) kept->Destroy();
    return shown;
}

std::string NameOf(const GrantedItem& item) { return RulesOf(item.kind).name(item); }

Sprite PictureOf(const GrantedItem& item) { return RulesOf(item.kind).picture(item); }

Color ColorOf(const GrantedItem& item) { return RulesOf(item.kind).color(item); }

}  // namespace Grants

}  // namespace qs
