#pragma once

#include <optional>

#include "engine/async/task.h"
#include "game/core/mono_singleton.h"
#include "game/mine/mine_layout.h"
#include "game/mine/mine_rules.h"
#include "game/mine/pickaxe_regen.h"

namespace qs {

enum class CurrencyType;
enum class PreviligeCardRarity;
enum class PreviligeCardType;
class MineGridManager;

/// The three tools: their stock, which are currencies, the pickaxes that come back over time, and digging with them by
/// a drag from their buttons or by taps once one is chosen. After every use the window scrolls deeper, a row a frame,
/// for as long as the dug area reaches its last visible row. The stock is kept in mine_tool_stock.cpp, the digging in
/// mine_tool_drag_controller.cpp.
class MineToolDragController : public MonoSingleton<MineToolDragController> {
public:
    static constexpr float TapCooldown = 0.1f;
    /// What the pickaxes that a broken cell holds are reported as.
    static constexpr const char* FoundPickaxesSource = "add_pickaxe_in_grid_area";

    int pickaxeMax = 50;

    // The stock

    void Init();
    /// The stock of a player who never mined.
    void SetDefaultDPD();
    void SetPickaxeRegen();

    static CurrencyType CurrencyOf(ToolKind kind);
    bool HasStock(ToolKind kind) const;

    void AddDynamite(int count);
    void AddDrill(int count);
    void AddPickaxe(int count);
    /// Counters, ad gates and the save.
    void HandleUI();
    void UpdateAllUIImmediate();
    void UpdateAdGates();
    void UpdatePickaxeTimerUI();
    /// For tests; nothing in the game reads the clock from outside.
    const PickaxeRegenClock& Regen() const { return regen_; }
    void TryWatchRewarded(ToolKind kind);

    // Digging

    /// The screen's parts, once it is built.
    void Bind(const MineToolsView& view);
    bool HasArmedTool() const { return armed_ && HasStock(*armed_); }
    bool CanTapNow() const;
    /// Nothing in the game asks which tool is armed yet.
    std::optional<ToolKind> Armed() const { return armed_; }
    std::optional<ToolKind> Highlighted() const { return highlighted_; }
    void SelectTool(ToolKind kind);

    void BeginDrag(ToolKind kind, Vec2 screen);
    void UpdateDrag(Vec2 screen);
    void EndDrag(Vec2 screen);
    bool BeginTapPreview(Vec2 screen);
    void UpdateTapPreview(Vec2 screen);
    void CommitTap(Vec2 screen);
    void AutoFallbackToPickaxeIfNeeded();
    void RequestAutoShiftLoop();

private:
    void HandleSecondsTick();
    void HandleOnPreviligeCardActivated(PreviligeCardType cardType, PreviligeCardRarity rarity);
    void LoadPickaxeRegenStamp();
    void SavePickaxeRegenStampNow() const;
    void GrantPickaxes(int add);
    /// Spends one use of the tool.
    void Consume(ToolKind kind);

    void SetAfterArmed(std::optional<ToolKind> kind);
    void ShowFrames(const std::vector<CellPos>& cells);
    void HideFrames();
    void EndDragAction(Vec2 screen, ToolKind kind);
    void ApplyPattern(const std::vector<CellPos>& cells, ToolKind kind);
    Task AutoShiftLoop();
    Task PlayCursor(ToolKind kind, Vec2 screen);

    PickaxeRegenClock regen_;
    /// Whether this scene plays the race, which neither refills nor moves the refill's clock.
    bool raceScene_ = false;
    MineToolsView view_;
    std::optional<ToolKind> armed_;
    std::optional<ToolKind> active_;
    std::optional<ToolKind> highlighted_;
    bool tapPreviewActive_ = false;
    double tapReadyTime_ = 0;
    bool autoShiftRunning_ = false;
    std::vector<Ref<Image>> frames_;
};

}  // namespace qs
