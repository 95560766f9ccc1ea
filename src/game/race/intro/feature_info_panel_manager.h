#pragma once

#include "game/core/mono_singleton.h"

namespace qs {

enum class FeatureInfoPanelType { None, Race };

/// The full-screen introductions of features.
// TODO(race/intro): the panels.
class FeatureInfoPanelManager : public MonoSingleton<FeatureInfoPanelManager> {
public:
    FeatureInfoPanelType selectedPanelType = FeatureInfoPanelType::None;

    void OpenPanel(FeatureInfoPanelType panelType) { selectedPanelType = panelType; }
};

}  // namespace qs
