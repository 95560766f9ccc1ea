#pragma once

#include <boost/describe.hpp>
#include <functional>
#include <map>
#include <vector>

#include "engine/base/event.h"
#include "game/core/mono_singleton.h"

namespace qs {

class Button;

BOOST_DEFINE_ENUM_CLASS(RecommendationLabelType, None, Prestige, EraUpgrade, HeroUpgrade, GearUpgrade)

/// One suggestion of what to do next.
struct RecommendationLabel {
    RecommendationLabelType labelType{};
    Ref<Button> button;
};

/// The suggestions on the finish screen, and the action that one scene leaves for the start of the next.
class RecommendationsManager : public MonoSingleton<RecommendationsManager> {
public:
    static constexpr const char* SceneStartActionKey = "SceneStartActionIndex";
    /// Plus a raid type: reopen that raid's difficulty panel. Lower actions are the label types.
    static constexpr int FirstRaidAction = 5;

    static void SaveSceneStartActionIndex(int index);
    static void SaveSceneStartActionIndex(RecommendationLabelType type);
    /// The page of the tab bar on which the stored action takes place, or -1.
    static int SceneStartPage();

    /// Registers what a stored action does at the start of the next scene; the feature whose panel it opens does so
    /// from its area's scene builder. One `onItsPage` waits for the tab bar to open the action's page.
    void RegisterSceneStartAction(int action, std::function<void()> perform, bool onItsPage = false);
    /// Raised when a label is chosen, before the next scene is asked for: the finish panel takes no more taps.
    Event<> OnLabelChosen;

    /// Performs the stored action and uses it up. It gives way to a tutorial.
    void OnSceneStart();
    void AddLabel(RecommendationLabelType type, Button& button);
    void DisableAllLabels();

private:
    void Start() override;

    void InitLabels();
    void HandleOnButtonClicked(RecommendationLabelType type);

    struct SceneStartAction {
        std::function<void()> perform;
        bool onItsPage = false;
    };

    std::vector<RecommendationLabel> recommendationLabels;
    std::map<int, SceneStartAction> sceneStartActions_;
};

/// The container of the labels, with its manager.
RecommendationsManager& BuildRecommendations(Node& parent);

}  // namespace qs
