#pragma once

#include <boost/describe.hpp>
#include <memory>
#include <vector>

#include "game/core/mono_singleton.h"
#include "game/progression/upgrades/special_upgrades_panel_button.h"

namespace qs {

class PrestigePanelButton;
struct PrestigeView;
enum class PreviligeCardRarity;
enum class PreviligeCardType;

/// The saved levels of the prestige upgrades.
struct PrestigeUpgradesDataProvider {
    int unlockedUpgradesCount = 0;
    std::vector<int> upgradeLevelFlags;
    /// The prestige points at the last save, from which the button counts up.
    int previousPrestigeTokensAmount = 0;
    int startMoneyUpgradeLevel = 0;
};
BOOST_DESCRIBE_STRUCT(PrestigeUpgradesDataProvider, (),
                      (unlockedUpgradesCount, upgradeLevelFlags, previousPrestigeTokensAmount, startMoneyUpgradeLevel))

/// The prestige, which trades the progress within an era for tokens, and the lasting upgrades that those buy.
class PrestigeManager : public MonoSingleton<PrestigeManager> {
public:
    static constexpr const char* PrestigeLevelKey = "PrestigeLevel";
    static constexpr const char* LastPrestigeLevelKey = "LastPrestigeLevel";
    static constexpr const char* SaveKey = "PrestigeUpgradesData";

    PrestigeManager(const PrestigeView& view, PrestigePanelButton& openButton);
    ~PrestigeManager() override;

    /// The prestiges made.
    int prestigeLevel = 0;
    /// Where the count towards the next prestige starts; a new era moves it too.
    int lastPrestigeLevel = 0;
    int neededLevelsPerPrestige = 10;
    int marketTier = 0;

    void Init();
    void SaveData();

    /// The money with which an era, and the time after a prestige, begins.
    static int GetStartMoneyAmount() { return 150; }
    /// Nothing in the game asks from outside yet.
    int GetPrestigeLevel() const { return prestigeLevel; }
    int GetLevelsSincePrestige() const;
    int GetRemainingLevelsCountForPrestige() const;
    bool IsPrestigeAvailable() const;
    /// Asks for confirmation, or says how many levels are missing.
    void HandleMakePrestigeButton();
    void ToggleConfirmationPanel(bool isOpen);
    /// Ends the scene, so only the first call counts.
    void MakePrestige();

    Ref<SpecialUpgradesPanelButton> GetButtonByType(UpgradeType type) const;
    /// 0 for a type that the list lacks.
    float GetUpgradeValue(UpgradeType type) const;
    /// The levels of all upgrades together.
    int GetUpgradeAmount() const;
    int GetAvailableUpgradeCount() const;
    void ApplyAllUpgradeEffects();
    static void ApplyUpgradeEffects(const UpgradeData& upgradeData, int level);

    void OpenPanel();
    void ClosePanel();
    bool IsPanelOpen() const;
    /// For tests; nothing in the game asks.
    bool IsConfirmationPanelOpen() const;

    // For the tutorials to point at
    const PrestigeView& View() const { return *view_; }
    PrestigePanelButton& OpenButton() const;

private:
    void Subscribe();
    void PayOut();
    void HandleAffordability();
    void HandleOnLevelStarted();
    void HandleOnSpecialUpgradeLeveledUp();
    void HandleOnPreviligeCardActivated(PreviligeCardType type, PreviligeCardRarity rarity);
    void RefreshMarketTier(bool isInit);
    void AnnounceMarketTier();
    void SetTexts();
    void UpdatePrestigeTokensToBeEarnedText();

    std::unique_ptr<PrestigeView> view_;
    Ref<PrestigePanelButton> prestigePanelOpenButton;
    PrestigeUpgradesDataProvider provider_;
    bool hasPrestiged_ = false;
};

/// Builds the manager with its popups, its side button, its tutorials and its announcements.
void BuildPrestige(Node& root);

}  // namespace qs
