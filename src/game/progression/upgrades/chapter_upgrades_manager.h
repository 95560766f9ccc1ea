#pragma once

#include <boost/describe.hpp>
#include <vector>

#include "game/core/mono_singleton.h"
#include "game/progression/upgrades/special_upgrades_panel_button.h"

namespace qs {

class ChapterUpgradesPanelButton;
class Text;
class UpgradeList;

/// The saved levels of the era upgrades.
struct ChapterUpgradesDataProvider {
    int unlockedUpgradesCount = 0;
    std::vector<int> upgradeLevelFlags;
};
BOOST_DESCRIBE_STRUCT(ChapterUpgradesDataProvider, (), (unlockedUpgradesCount, upgradeLevelFlags))

struct ChapterUpgradesView {
    Ref<UpgradeList> list;
    Ref<Text> chapeterUpgradesText;
    /// Holds the era's picture.
    Ref<Node> chapterThumbnail;
    Ref<ChapterUpgradesPanelButton> openButton;
};

/// The upgrades that are bought with diamonds and last until the era is completed.
class ChapterUpgradesManager : public MonoSingleton<ChapterUpgradesManager> {
public:
    static constexpr const char* SaveKey = "ChapterUpgradesData";

    explicit ChapterUpgradesManager(const ChapterUpgradesView& view) : view_(view) {}

    void Init();
    void OpenPanel();
    void ClosePanel();
    bool IsPanelOpen() const;

    Ref<SpecialUpgradesPanelButton> GetButtonByType(UpgradeType type) const;
    /// 0 for a type that the list lacks.
    float GetUpgradeValue(UpgradeType type) const;
    int GetAvailableUpgradeCount() const;
    /// Nothing in the game asks yet.
    bool IsUpgradesAvailable() const { return GetAvailableUpgradeCount() > 0; }

    void SaveData();
    /// Raids get none of the effects.
    void ApplyAllUpgradeEffects();
    static void ApplyUpgradeEffects(const UpgradeData& upgradeData, int level);

private:
    void HandleAffordability();

    ChapterUpgradesView view_;
    ChapterUpgradesDataProvider provider_;
};

/// Builds the manager, its popup and its side button.
void BuildChapterUpgrades(Node& root);

}  // namespace qs
