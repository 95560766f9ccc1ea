#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "game/core/mono_singleton.h"
#include "game/events/gacha/gacha_draw_rules.h"
#include "game/events/gacha/gacha_layout.h"
#include "game/ui/screens/modal_scope.h"

namespace qs {

class GachaPanelDataManager;
class GachaEventManager;

/// The draw panel: one or ten tokens buy draws from the event's table, every hundredth draw of the week adds a
/// limited prize and every period the ultimate one, and milestones of the week's draws are claimed once. A batch is
/// stored and granted in the frame that pays for it, and shown, on the top bar too, when the spin ends, is skipped,
/// or the panel closes or pauses.
class GachaPanelManager final : public MonoSingleton<GachaPanelManager> {
public:
    static constexpr const char* SkipAnimationPrefKey = "Velmora.Gacha.SkipAnimV1";
    static constexpr const char* DrawSource = "gacha_draw";
    static constexpr const char* RedeemSource = "gacha_redeem";

    int drawOneCount = 1;
    int drawTenCount = 10;
    int limitedRewardCycle = GachaDraws::DefaultLimitedRewardCycle;
    int spinLoopCount = 2;
    float spinStepDuration = 0.08f;
    float spinScale = 1.2f;
    float finalPulseDuration = 0.12f;
    float finalPulseScale = 1.35f;
    /// The event that this panel prefers while it is open; the first open one otherwise.
    ConfigRow<GachaEventConfig> eventConfig;

    explicit GachaPanelManager(const GachaDrawView& view) : view_(view) {}

    void Init();
    void OpenPanel();
    void ClosePanel();
    bool IsPanelOpen() const { return isPanelOpen; }

    void HandleDrawOneClicked() { TryStartDraw(drawOneCount); }
    void HandleDrawTenClicked() { TryStartDraw(drawTenCount); }
    void HandleSkipDrawAnimationButtonClicked();
    void HandleChancePanelButton();
    void HandleCloseButtonClicked();
    void HandleSkipAnimationToggleChanged(bool isOn);
    void HandleRedeemClaim(int index);
    void HandleQuestsButtonClicked();
    void HandleGiftPackButtonClicked();
    void RefreshGiftPackExclamationMark();
    void RefreshQuestExclamationMark();
    void HandleGrandPrizeButtonClicked();
    void RefreshGrandPrizeExclamationMark();

private:
    void OnApplicationPause(bool paused) override;

    bool TryStartDraw(int count);
    /// Ends the spins at once and shows what the batch granted, as the skip button does.
    void FinishDraw();
    void StartNextDrawAnimation();
    void PlayDrawAnimation(int prizeIndex);
    void StopDrawAnimation();
    /// What the batch granted, on the top bar and in the popup.
    void ShowDrawRewards();
    int WeekDraws() const;
    void RefreshAllUi();
    void RefreshEndTime();
    void RefreshPrizeBoxes();
    void BuildRedeemItems();
    void RefreshRedeemEntries();
    void RefreshDrawButtons();
    void HandleOnSecondsTick();
    void HandleOnCurrencyCountChanged();

    GachaDrawView view_;
    std::vector<GachaRedeemRowView> _redeemItems;
    Ref<GachaEventManager> eventManager;
    Ref<GachaPanelDataManager> dataManager;
    bool isPanelOpen = false;
    bool _isInitialized = false;
    bool _isDrawing = false;
    ConfigRow<GachaEventConfig> _activeConfig;
    GachaEventWindow _activeWindow;
    bool _hasWindow = false;
    int _activeWeekIndex = 0;
    GachaDrawBatch _batch;
    /// Granted with the payment, and shown once the spins are over.
    std::vector<std::pair<CurrencyType, int>> _batchRewards;
    std::vector<Vec3> _boxBaseScales;
    Sequence _drawSequence;
    int _drawAnimationIndex = 0;
    bool _skipRequested = false;
    ModalScope previousCurrencyTypes;
};

}  // namespace qs
