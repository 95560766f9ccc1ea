#pragma once

#include <optional>
#include <string_view>

#include "engine/async/task.h"
#include "game/core/mono_singleton.h"
#include "game/mine/mine_layout.h"
#include "game/mine/mine_reachability.h"
#include "game/mine/mine_save.h"
#include "game/mine/mine_stream.h"
#include "game/mine/treasure_save.h"

namespace qs {

struct CurrencyProgression;
class MineGridView;
class MineTreasureCell;
class UICurrencyBurst;

/// The mine: a window over endless rock dug with pickaxes, dynamite and drills, which pays coal, rubies, gems, tools
/// and treasures. It keeps the rock, the dug area, the save and the screen, and pays for what is dug.
class MineGridManager : public MonoSingleton<MineGridManager> {
public:
    static constexpr const char* SingleCell = "SingleCell";
    static constexpr const char* Treasure = "Treasure";

    MineStream runtime;
    MineSeedReachability reachability;
    MineSaveSystem saveSystem;
    TreasureSaveSystem treasureSaveSystem;
    DestroyedCountsState counts;

    MineGridManager();

    void Init();
    void OpenPanel();
    void ClosePanel();
    bool IsPanelOpen() const { return isPanelOpen_; }
    void SyncViewAndInteractables();
    void SetMeterCounter();

    /// What a destroyed cell of the manager's numbering pays; ore is counted.
    int MineUpdateCurrencyUI(int kind);
    void AwardCoal_Void(int amount);
    void AwardRuby_Void(int amount);
    void AwardGem_Void(int amount);
    void AwardDynamite_Void(int amount);
    void AwardDrill_Void(int amount);
    void AwardPickaxe_Void(int amount);

    /// "SingleCell" or "Treasure"; none for any other name. They last as long as the process.
    CurrencyProgression* GetCurrencyProgressionData(std::string_view type);
    void HandleOnTreasureCollected(MineTreasureCell& cell);

    /// The tutorial, started by the onboarding while it is due.
    void OnboardMechanic();

    /// None until the screen is first opened.
    Ref<MineGridView> View() const;
    const MineScreenView* Screen() const { return screen_ ? &*screen_ : nullptr; }
    Ref<UICurrencyBurst> Burst() const { return burst_; }

private:
    void BuildScreen();
    Task Onboard();

    std::optional<MineScreenView> screen_;
    Ref<UICurrencyBurst> burst_;
    bool isPanelOpen_ = false;
};

/// The mine's entry on the Challenges page: its depth and pickaxes, or the era that opens it.
class MineLabel final : public Component {
public:
    Ref<Text> pickaxeCountText;
    Ref<Text> depthText;
    Ref<ExclamationMark> exclamationMark;
    Ref<Node> lockedPanel;
    /// Its description, depth and pickaxes.
    Ref<Node> unlockedSection;
    Ref<Text> lockedUntilText;
    Ref<Button> button;
    bool isFeatureUnlocked = false;
    int unlockEraIndex = -1;

    void Start() override;
    void Refresh();
    void HandleOnButtonClicked();
};

/// Adds the mine's entry to a list of the Challenges page.
MineLabel& BuildMineLabel(Node& list);

}  // namespace qs
