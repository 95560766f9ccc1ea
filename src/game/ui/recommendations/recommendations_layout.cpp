/*
 * Builds the container of suggestion rows for the finish screen and registers each row's button
 * with the `RecommendationsManager` on that container. The rows get no positions here: when the
 * success panel opens, the manager hides those that do not apply and moves the others apart.
 */
#include "game/ui/kit/kit.h"
#include "game/ui/recommendations/recommendations_manager.h"

namespace qs {
namespace {

/// The rows stand 64 apart and are shown at four fifths of their size. This makes that large enough for a finger.
constexpr float Magnification = 1.3f;

struct Suggestion {
    RecommendationLabelType type;
    const char* name;
    const char* icon;
    const char* text;
    Color color;
};

// The order here is the order in which the manager stacks the rows. A type also needs a case in
// `IsRecommended`, or its row is never shown.
constexpr Suggestion Suggestions[] = {
    {RecommendationLabelType::Prestige, "SuggestPrestige", "👑", "Make a Prestige", Theme::Purple},
    {RecommendationLabelType::EraUpgrade, "SuggestEraUpgrades", "diamonds", "Buy Era Upgrades", Theme::Blue},
    {RecommendationLabelType::HeroUpgrade, "SuggestHeroes", "🦸", "Train your Heroes", Theme::Orange},
    {RecommendationLabelType::GearUpgrade, "SuggestGear", "🛡️", "Improve your Gear", Theme::Indigo},
};

}  // namespace

RecommendationsManager& BuildRecommendations(Node& parent) {
    Node& holder = kit::Area(parent, "RecommendationsHolder", At::Size(0, 0));
    // The scale sits on a parent because the manager animates the container's own scale: 0.8 there
    // times 1.3 here shows a row at 1.04 of its size, about 64 high instead of 62.
    holder.SetScale(Magnification);
    Node& container = kit::Area(holder, "Recommendations", At::Size(440, 0));
    // Keeps the rows out of sight until the manager scales the container up.
    container.SetScale(0);
    auto& manager = container.Add<RecommendationsManager>();
    for (const Suggestion& suggestion : Suggestions) {
        Image& row = kit::Named(suggestion.name, kit::Tile(container, suggestion.color, At::Size(440, 62)));
        kit::Icon(row, suggestion.icon, At::Left(42, 42, 16, 3));
        kit::Label(row, suggestion.text, 28, At::Fill(72, 56, 0, 8), Align::Left);
        kit::Icon(row, "arrow_right", At::Right(30, 30, 18, 3));
        manager.AddLabel(suggestion.type, kit::Tappable(row));
    }
    return manager;
}

}  // namespace qs
