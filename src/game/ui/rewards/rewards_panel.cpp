/*
 * Fills a popup with boxes for granted items, sets them out in centred rows and zooms them in one
 * after another. Both display calls share one path, which empties the container, opens the popup,
 * lets a callback add the boxes and then arranges whatever the container holds. Opening records a
 * frame number, and closing compares it with the frame on which each group in the popup layer
 * appeared.
 */
#include "game/ui/rewards/rewards_panel.h"

#include "engine/base/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "game/core/util/ui_tools.h"
#include "game/ui/audio/haptics.h"
#include "game/ui/rewards/grants.h"

namespace qs {
namespace {

constexpr int BoxesPerRow = 5;
constexpr float BoxPitch = 120;
constexpr float BodyMargin = 80;
constexpr float FadeSeconds = 0.2f;
constexpr float ZoomSeconds = 0.25f;
constexpr float BodyZoom = 1.3f;
constexpr float BoxZoom = 3;
constexpr float BoxInterval = 0.05f;

void PopIn(Node& box, float delay) {
    CanvasGroup& group = box.GetOrAdd<CanvasGroup>();
    group.alpha = 0;
    box.SetScale(BoxZoom);
    Tween::Fade(group, 1, ZoomSeconds).SetEase(Ease::InSine).SetDelay(delay);
    Tween::Scale(box, 1, ZoomSeconds).SetEase(Ease::InSine).SetDelay(delay).OnComplete(box, [&box] {
        Haptics::Light();
        Tween::PunchScale(box, 0.2f, 0.3f, 0, 0);
    });
}

}  // namespace

void RewardsPanel::DisplayReward(const GrantedItem& item) { DisplayRewards({item}); }

void RewardsPanel::DisplayRewards(const std::vector<GrantedItem>& items) {
    Display([&] {
        for (const GrantedItem& item : items) Grants::Show(*rewardsContainer, item);
    });
}

void RewardsPanel::Display(const std::function<void()>& addBoxes) {
    ClearRewards();
    OpenPanel();
    addBoxes();
    // The container must be emptied before the callback runs, as whatever it holds now is taken
    // for a new box.
    itemBoxes = rewardsContainer->Children();
    ArangeItemBoxes();
}

void RewardsPanel::ClearRewards() {
    rewardsContainer->DestroyChildren();
    itemBoxes.clear();
}

void RewardsPanel::ArangeItemBoxes() {
    const int count = Count(itemBoxes);
    // Rounds up, so 7 boxes give (7 + 4) / 5 = 2 rows; no boxes give 0 rows and a body of the bare
    // margin.
    const int rows = (count + BoxesPerRow - 1) / BoxesPerRow;
    panelRectTransform->SetSizeDelta({panelRectTransform->SizeDelta().x, rows * BoxPitch + BodyMargin});
    for (int i = 0; i < count; ++i) {
        const int row = i / BoxesPerRow;
        const int inRow = std::min(BoxesPerRow, count - row * BoxesPerRow);
        // A short row is centred by its own count: of 7 boxes in 2 rows, the last two stand at x
        // -60 and 60, y -60.
        itemBoxes[i]->SetAnchoredPosition(Vec2(i % BoxesPerRow - (inRow - 1) / 2.f, (rows - 1) / 2.f - row) * BoxPitch);
        PopIn(*itemBoxes[i], i * BoxInterval);
    }
}

void RewardsPanel::OpenPanel() {
    // A second display while the popup is open keeps the first frame, so groups that appeared
    // since then still count on closing.
    if (!isPanelOpen) openedOn_ = Time::Frame();
    Extentions::FadeCanvasIn(canvasGroup, FadeSeconds);
    Tween::KillAll(panelRectTransform);
    panelRectTransform->SetScale(BodyZoom);
    Tween::Scale(panelRectTransform, 1, ZoomSeconds).SetEase(Ease::OutSine);
    isPanelOpen = true;
}

void RewardsPanel::ClosePanel() {
    if (isPanelOpen && popupLayer) {
        for (const auto& group : popupLayer->GetAllInChildren<CanvasGroup>()) {
            if (group->blocksRaycasts && group->AppearedOn() >= openedOn_) group->AppearAgain();
        }
    }
    Extentions::FadeCanvasOut(canvasGroup, FadeSeconds);
    Tween::KillAll(panelRectTransform);
    Tween::Scale(panelRectTransform, BodyZoom, ZoomSeconds).SetEase(Ease::InSine);
    isPanelOpen = false;
}

}  // namespace qs
