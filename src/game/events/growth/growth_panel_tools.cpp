/*
 * Gives the growth screens their shared clock, texts, reward boxes, payouts and animations. The
 * functions keep no state of their own; they work on the nodes and lists passed in and on the
 * game's singletons. `PlayRowIntros` and `EndRowIntros` belong together: the first starts tweens
 * on the rows, the second finishes them before a list is hidden.
 */
#include "game/events/growth/growth_panel_tools.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/async/wait.h"
#include "engine/base/enum_names.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/core/time/time_manager.h"
#include "game/events/growth/growth_event_manager.h"
#include "game/ui/currency/ui_collectable.h"
#include "game/ui/kit/surfaces.h"
#include "game/ui/rewards/grants.h"
#include "game/ui/widgets/inventory_item_box.h"

namespace qs::GrowthUi {

DateTime Now() { return TimeManager::GetCurrentServerDateTime(); }

// Empty without a scheduler. The refresh comes first, so that the keys reflect the present moment.
std::vector<std::uint64_t> ActiveKeys() {
    const Ref<GrowthEventManager> scheduler = GrowthEventManager::Instance();
    if (!scheduler) return {};
    scheduler->RefreshNow();
    return scheduler->ActiveKeys();
}

// "Spend *" with a target of 25 becomes "Spend 25". A pattern has no way to show a literal star.
std::string MissionText(const std::string& pattern, int target) {
    std::string text;
    for (const char character : pattern) {
        if (character == '*')
            text += std::to_string(target);
        else
            text += character;
    }
    return text;
}

void ShowMissionProgress(kit::ProgressBar& bar, int progress, int target) {
    // Raised before the clamp, which needs its upper bound to be no less than 0. With progress 30
    // and target 25 the bar gets 25 of 25, while the label keeps 30/25.
    target = std::max(1, target);
    bar.SetCount(std::clamp(progress, 0, target), target);
    bar.label->SetText(fmt::format("{}/{}", progress, target));
}

void ShowBoxes(const std::vector<Ref<InventoryItemBox>>& boxes,
               const std::vector<std::pair<CurrencyType, int>>& rewards) {
    // Rewards beyond the last box are not shown, and boxes beyond the last reward are hidden,
    // which also keeps them out of `PlayItemBoxesAnimation`.
    for (int i = 0; i < Count(boxes); ++i) {
        boxes[i]->node().SetActive(HasIndex(rewards, i));
        if (HasIndex(rewards, i)) boxes[i]->Setup(rewards[i].first, static_cast<float>(rewards[i].second));
    }
}

void Grant(const std::vector<std::pair<CurrencyType, int>>& rewards, const char* source) {
    Grants::GiveAndShow(GrantedCurrencies(rewards), source);
}

void PlayItemBoxesAnimation(const std::vector<Ref<InventoryItemBox>>& boxes) {
    for (int i = 0; i < Count(boxes); ++i) {
        InventoryItemBox& box = *boxes[i];
        if (!box.node().IsActive()) continue;
        box.SetCheckMark(false);
        Tween::KillAll(box.node());
        // A killed tween leaves the box at whatever size it had reached, so the pop starts from a
        // reset scale.
        box.node().SetScale(1);
        // Box i waits i tenths of a second: the box at index 2 starts at 0.2 seconds and gets its
        // tick at 0.5.
        Sequence(box)
            .AppendInterval(0.1f * static_cast<float>(i))
            .Append(Tween::Scale(box.node(), 1.2f, 0.3f).SetEase(Ease::OutCubic))
            .AppendCallback(box, [&box] { box.SetCheckMark(true); })
            .Append(Tween::Scale(box.node(), 1, 0.3f).SetEase(Ease::InCubic));
    }
}

void ShowCurrencies(const std::vector<CurrencyType>& currencies) {
    if (const auto bar = UICollectable::Instance()) bar->SetCurrencyLabels(currencies, LayoutAxisType::Horizontal);
}

// Walks backwards and keeps the first sight of each currency, so the list A, B, C, B gives B, C,
// A.
std::vector<CurrencyType> CurrenciesOf(const std::vector<CurrencyType>& items) {
    std::vector<CurrencyType> currencies;
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (std::ranges::find(currencies, *item) == currencies.end()) currencies.push_back(*item);
    }
    return currencies;
}

// Takes `missionType`, not the `EventType` that the pack claims report.
std::string EventTypeName(const GrowthEventConfig* config) {
    return config ? std::string(EnumName(config->missionType)) : "Unknown";
}

void PlayOpen(Node& root, Vec2 rest) {
    constexpr float StartScale = 0.4f, OvershootScale = 1.05f, Rise = 60, StepSeconds = 0.2f;
    // Stops an opening still under way; position and scale are then set outright, so reopening
    // does not start from a half-moved panel.
    Tween::KillAll(root);
    root.SetAnchoredPosition(rest);
    root.SetScale(StartScale);
    Sequence(root)
        .Append(Tween::Scale(root, OvershootScale, StepSeconds).SetEase(Ease::Linear))
        .Join(Tween::AnchoredMoveY(root, rest.y + Rise, StepSeconds).SetEase(Ease::Linear))
        .Append(Tween::Scale(root, 1, StepSeconds).SetEase(Ease::Linear))
        .Join(Tween::AnchoredMoveY(root, rest.y, StepSeconds).SetEase(Ease::Linear));
}

// The rows are taken by value because the routine goes on after the caller's statement has ended,
// when a temporary list would be gone.
Task PlayRowIntros(std::vector<Ref<Node>> rows, RowIntro intro) {
    constexpr float MoveSeconds = 0.25f, FadeSeconds = 0.25f, ScaleSeconds = 0.25f;
    co_await NextFrame();
    float delay = 0;
    for (const Ref<Node>& row : rows) {
        // Skipped before the delay grows, so hidden rows leave no gap in the stagger.
        if (!row || !row->IsActiveSelf()) continue;
        // Ends earlier tweens first; otherwise a position in mid-move would be read below as the
        // resting place.
        Tween::CompleteAll(*row);
        const float restY = row->AnchoredPosition().y;
        // The shift applies at once and only the tween is delayed, so a waiting row already sits
        // low: with 60 from below, a rest of -100 starts at -160.
        row->SetAnchoredPosition({row->AnchoredPosition().x, restY - intro.fromBelow});
        Tween::AnchoredMoveY(*row, restY, MoveSeconds).SetEase(Ease::OutCubic).SetDelay(delay);
        if (intro.startScale != 1) {
            const Vec3 rest = row->Scale();
            row->SetScale(rest * intro.startScale);
            Tween::Scale(*row, rest, ScaleSeconds).SetEase(Ease::OutBack).SetDelay(delay);
        }
        if (intro.fade) {
            CanvasGroup* group = row->Get<CanvasGroup>();
            // An existing group is reused, and one is added only where the row has none.
            if (!group) group = &row->Add<CanvasGroup>();
            group->alpha = 0;
            Tween::Fade(*group, 1, FadeSeconds).SetDelay(delay);
        }
        delay += intro.stagger;
    }
}

void EndRowIntros(const std::vector<Ref<Node>>& rows) {
    for (const Ref<Node>& row : rows) {
        if (!row) continue;
        Tween::CompleteAll(*row);
        // The fade runs on the group and not on the node, so it has to be completed separately.
        if (CanvasGroup* group = row->Get<CanvasGroup>()) Tween::CompleteAll(*group);
    }
}

}  // namespace qs::GrowthUi
