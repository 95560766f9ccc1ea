/*
 * Shows the battle pass page and keeps it in step with saveData. OpenPanel builds the page once,
 * picks the tab, then calls SetLevel, which turns the XP into a level, sets each reward cell and
 * passes on to HandleAffordability for the layout and to HandleTabExclaimations for the badges.
 * The scroll position depends on that layout, so it is set afterwards. The timer texts follow the
 * seconds tick only while the page is open. The tutorial at the end leads the player through the
 * same page.
 */
#include "game/shop/pass/battle_pass_panel.h"

#include "engine/base/random.h"
#include "engine/storage/prefs.h"
#include "engine/tween/tween.h"
#include "engine/ui/scroll_view.h"
#include "game/core/events/app_events.h"
#include "game/core/events/events.h"
#include "game/core/game_mode.h"
#include "game/core/time/time_manager.h"
#include "game/core/util/texts.h"
#include "game/core/util/ui_tools.h"
#include "game/shop/pass/battle_pass_spacing.h"
#include "game/shop/pass/pass_buttons.h"
#include "game/shop/tracks/rewards_row.h"
#include "game/ui/guidance/dialogue_manager.h"
#include "game/ui/guidance/hand_indicator_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/kit/text_sprite.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {
namespace {

constexpr int StartDialogue = 8, PremiumDialogue = 9;
// Used for the gap between rows, the place of the section, the height of the list and the opening
// scroll, which all have to agree.
constexpr float UnlockSectionHeight = 110;

void ToggleCount(ExclamationMark& mark, int count) { mark.ToggleExlamation(count > 0, count); }

}  // namespace

// Handlers and rows are added just once, because a view that exists ends the call at once.
void BattlePassPanel::EnsureBuilt() {
    if (view_) return;
    view_ = Instantiate(BuildBattlePassView, *UIManager::Instance()->panelsPanel);
    BattlePassView& view = *view_;
    view.page.close->onClickBound.Add(this, &BattlePassPanel::ClosePanel);
    view.tabs->onSelected.Add(this, [this](int tab) {
        // The highlight returns to the current tab first; ShowTab moves it if the change goes
        // through.
        view_->tabs->Select(activeTabIndex);
        ActivateTab(tab);
    });
    view.premiumPassButton->onClickBound.Add(this, &BattlePassPanel::OpenBattlePassPurchasePanel);
    view.exclusivePurchasePanelOpenButton->onClickBound.Add(this,
                                                            &BattlePassPanel::OpenExclusiveBattlePassPurchasePanel);
    view.bothPassesPurchasePanelOpenButton->onClickBound.Add(this, &BattlePassPanel::OpenBothPassesPurchasePanel);
    view.unlockNextRowButton->onClickBound.Add(this, &BattlePassPanel::HandleOnUnlockNextRowButtonClick);
    view.headerSections[2]->SetActive(isExclusiveRewardsEnabled);
    // The headers split the row's width evenly, a half each without the exclusive rewards and a
    // third each with them, to stand over the columns of the rows.
    const float columns = isExclusiveRewardsEnabled ? 3 : 2;
    for (const Ref<Node>& section : view.headerSections) section->SetSize({PassRowWidth / columns, section->Size().y});
    PopulateRewardsRow();
    HandlePurchaseButtons();
    ShowTab(activeTabIndex);
}

// Appends to rewardsRows without clearing it, so it may run once for each page built. The index of
// a row is also its index in the track and in the claim flags, and the other methods rely on that.
void BattlePassPanel::PopulateRewardsRow() {
    const auto& track = Content().rewards.rowRewardsDatas;
    Node& content = *view_->rewardsScrollRect->content;
    for (int i = 0; i < Count(track); ++i) {
        RewardsRow& row = Instantiate(BuildRewardsRow, content, RewardLabelType::BattlePass, PassRowWidth);
        if (isExclusiveRewardsEnabled) {
            row.exclusiveSectionTransform->SetActive(true);
            row.ResizeRows(PassRowWidth);
        }
        row.SetRewardsData(track[i]);
        // Levels are shown from 1: row 0 reads 1 and its node is named Level1.
        row.levelText->SetText(std::to_string(i + 1));
        row.node().name = fmt::format("Level{}", i + 1);
        rewardsRows.push_back(row);
    }
    SetLevel();
}

void BattlePassPanel::SetLevel() {
    const PassContent& content = Content();
    const PassLevel pass = LevelOf(content.thresholds, saveData.xpAmount);
    // May be called when XP changes before the page was ever opened; there is nothing to update
    // then, and EnsureBuilt comes back here through PopulateRewardsRow.
    if (!view_) return;
    BattlePassView& view = *view_;
    view.levelText->SetText(std::to_string(pass.level));
    // The range is at least 1 wide, even when needed is 0.
    view.xpSlider->SetRange(0, static_cast<float>(std::max(pass.needed, 1)));
    view.xpSlider->SetValue(static_cast<float>(pass.remaining));
    view.xpSlider->label->SetText(fmt::format("{}/{}", pass.remaining, pass.needed));

    const auto& track = content.rewards.rowRewardsDatas;
    // A claimed flag wins over everything else. Otherwise a cell needs both its level and its
    // pass: at level 3 rows 0 to 2 are reached, so row 2 is claimable if owned, while row 3 is
    // locked either way.
    const auto cellState = [&](const std::string& flags, int row, bool owned) {
        if (IsFlagSet(flags, row)) return RewardState::Claimed;
        return row < pass.level && owned ? RewardState::Claimable : RewardState::Locked;
    };
    for (int i = 0; i < Count(rewardsRows) && i < Count(track); ++i) {
        RewardsRow& row = *rewardsRows[i];
        row.SetState(i < pass.level);
        // The free column counts as owned by everyone; the paid ones ask for their purchase.
        row.freeRewardLabel->SetState(cellState(saveData.freeFlags, i, true));
        for (int j = 0; j < Count(row.paidRewardLabels) && j < Count(track[i].paidRewards); ++j)
            row.paidRewardLabels[j]->SetState(cellState(saveData.paidFlags, i, saveData.isBattlePassPurchased));
        if (!isExclusiveRewardsEnabled) continue;
        for (int j = 0; j < Count(row.exclusiveRewardLabels) && j < Count(track[i].exclusivePaidRewards); ++j)
            row.exclusiveRewardLabels[j]->SetState(
                cellState(saveData.exclusiveFlags, i, saveData.isExclusivePassPurchased));
    }
    // Both depend on the XP and flags just applied, so a single SetLevel brings the whole page up
    // to date.
    HandleAffordability();
    HandleTabExclaimations();
}

void BattlePassPanel::HandleAffordability() {
    if (!view_) return;
    const PassLevel pass = LevelOf(Content().thresholds, saveData.xpAmount);
    const int rows = Count(rewardsRows);
    // At the maximum when no row is left to reach or the next level has no price; the button then
    // reads MAX and is disabled. The gems in hand aren't compared here.
    const bool isMax = pass.level >= rows || pass.NextLevelPrice() <= 0;
    // The section opens a gap under the last row reached, and the rows beyond it move down.
    const int gapAt = std::min(pass.level, rows);
    for (int i = 0; i < rows; ++i) {
        // Gives the centre of the row. With a row height H and level 3, row 2 lies at 2.5 H and
        // row 3 at 3.5 H + 110. Positions go in negated, since y grows upwards.
        const float y = (static_cast<float>(i) + 0.5f) * RewardsRow::Height + (i >= gapAt ? UnlockSectionHeight : 0);
        rewardsRows[i]->node().SetAnchoredPosition({0, -y});
    }
    Node& section = *view_->unlockNextRowSection;
    // The centre of the gap: at level 3 this is 3 H + 55, between the end of row 2 and the start
    // of row 3. At the last level the section follows the final row.
    section.SetAnchoredPosition({0, -(static_cast<float>(gapAt) * RewardsRow::Height + UnlockSectionHeight / 2)});
    view_->unlockNextRowButton->SetText(
        isMax ? "MAX" : fmt::format("{} {}", SpriteTag(TextSprite::Gems), pass.NextLevelPrice()));
    view_->unlockNextRowButton->interactable = !isMax;
    Node& content = *view_->rewardsScrollRect->content;
    // The rows are placed by hand, so the height is too: all rows, the one gap and some room at
    // the end.
    content.SetSizeDelta(
        {content.SizeDelta().x, RewardsRow::Height * static_cast<float>(rows) + UnlockSectionHeight + ListEndRoom});
}

void BattlePassPanel::HandleTabExclaimations() {
    if (!view_) return;
    ToggleCount(*view_->rewardsButtonExclamationMark, GetClaimableRewardCount());
    ToggleCount(*view_->questsButtonExclamationMark, GetClaimableQuestCount());
}

void BattlePassPanel::OpenPanel(int tabIndex) {
    // In race mode the call is ignored, and isPanelOpen stays as it was.
    if (InRaceMode()) return;
    EnsureBuilt();
    view_->page.Show();
    isPanelOpen = true;
    ActivateTab(tabIndex);
    // Looks at the tab in effect, not the one asked for: ActivateTab ignores an unknown index, and
    // the quests may have been left open.
    if (activeTabIndex == QuestsTab) {
        PopulateQuestLabels();
        RefreshQuestLabels();
    }
    SetLevel();
    modal_.Enter({});
    // Has to follow SetLevel, which places the unlock section and sizes the list that the scroll
    // is worked out from.
    ResetScrollRects();
    // Fills the texts at once, so they needn't wait for the first tick.
    HandleTimerTexts();
    TheEvents<AppEvents>().OnSecondsTick.Add(this, &BattlePassPanel::HandleTimerTexts);
}

void BattlePassPanel::ClosePanel() {
    // Keeps modal_.Leave paired with the Enter of OpenPanel when the page is closed twice.
    if (!isPanelOpen) return;
    view_->page.Hide();
    isPanelOpen = false;
    modal_.Leave();
    TheEvents<AppEvents>().OnSecondsTick.Remove(this, &BattlePassPanel::HandleTimerTexts);
}

void BattlePassPanel::ActivateTab(int tabIndex) {
    if (tabIndex != RewardsTab && tabIndex != QuestsTab) return;
    // Comes before the check for the same tab, so asking for the quests again still refreshes
    // them.
    if (tabIndex == QuestsTab) {
        PopulateQuestLabels();
        RefreshQuestLabels();
    }
    if (tabIndex == activeTabIndex) return;
    activeTabIndex = tabIndex;
    if (view_) ShowTab(tabIndex);
}

// The tab shown fades in and its button widens; the other fades out and narrows.
void BattlePassPanel::ShowTab(int tabIndex) {
    constexpr float FadeSeconds = 0.2f, ButtonSeconds = 0.25f, ActiveWidth = 340, InactiveWidth = 230;
    view_->tabs->Select(tabIndex);
    const Ref<Node> contents[] = {view_->rewardsTab, view_->questsTab};
    for (int tab = 0; tab < Count(contents); ++tab) {
        const bool shown = tab == tabIndex;
        Node& content = *contents[tab];
        const Ref<CanvasGroup> group = content.Get<CanvasGroup>();
        // Stops a fade still under way. Without this, a tab chosen again while fading out could be
        // hidden by the end of the old fade.
        Tween::KillAll(group);
        if (shown) {
            content.SetActive(true);
            Extentions::FadeCanvasIn(group, FadeSeconds);
        } else if (content.IsActiveSelf()) {
            // The node stays active until the fade ends, or it would vanish at once.
            Extentions::FadeCanvasOut(group, FadeSeconds, {content, [&content] { content.SetActive(false); }});
        }
        Node& button = view_->tabs->buttons[tab]->node();
        Tween::SizeDelta(button, {shown ? ActiveWidth : InactiveWidth, button.SizeDelta().y}, ButtonSeconds)
            .SetEase(Ease::OutBack);
    }
}

void BattlePassPanel::ResetScrollRects() {
    view_->questsScrollRect->ScrollToTop();
    ScrollView& rewards = *view_->rewardsScrollRect;
    rewards.ScrollToTop();
    // Opens at the next level's row when it lies well down the list.
    const float viewport = rewards.node().Size().y;
    // Scrolls until the lower edge of the unlock section reaches the middle of the view. With its
    // centre 1500 down and a view 1000 high, this gives 1500 - 500 + 55 = 1055.
    const float target =
        -view_->unlockNextRowSection->AnchoredPosition().y - viewport * 0.5f + UnlockSectionHeight * 0.5f;
    // At low levels the section is near enough to the top, and the list stays there.
    if (target <= 300) return;
    // How far the list can scroll, kept at 1 or more because the position below is divided by it.
    const float range = std::max(rewards.content->Size().y - viewport, 1.f);
    // A target of 1055 takes about 0.84 seconds; up to 625 it is held at 0.5 and from 1500 on at
    // 1.2.
    const float seconds = std::clamp(target * 0.8f / 1000, 0.5f, 1.2f);
    // Vertical position runs from 1 at the top to 0 at the end: a target of 1055 in a range of
    // 2110 stops at 0.5. The inner min keeps a far target from going past the end.
    Tween::Value(rewards, 1, 1 - std::min(target / range, 1.f), seconds, [&rewards](float position) {
        rewards.SetVerticalPosition(position);
    }).SetEase(Ease::OutQuad);
}

void BattlePassPanel::HandleTimerTexts() {
    if (!view_) return;
    view_->dailyRefreshText->SetText("New in " +
                                     Extentions::ToStringTime(TimeManager::GetRemainingSeconsToLocalMidnight()));
    view_->seasonEndsInText->SetText(SpriteTag(TextSprite::Clock) + " Season ends in " +
                                     Extentions::ToStringTime(TimeManager::GetRemainingSeconsToEndOfTheMonth()));
}

void BattlePassPanel::LaunchXPImages(const Node& from) {
    if (!view_) return;
    Node& layer = *view_->page.root;
    const Vec3 target = view_->xpSlider->node().Position();
    const int count = Random::Range(7, 9);
    for (int i = 0; i < count; ++i) {
        Image& xp = kit::Icon(layer, "season_pass", At::Size(44, 44));
        // Icons in flight mustn't catch taps meant for the page below them.
        xp.raycastTarget = false;
        Node& image = xp.node();
        image.SetPosition(from.Position());
        const Vec3 scatter = from.Position() + Vec3(Random::Range(-50.f, 50.f), Random::Range(-50.f, 50.f), 0);
        // Each icon jumps to a random spot within 50 points of the start on each axis, then flies
        // to the XP bar and destroys itself, 0.6 to 0.9 seconds in all.
        Sequence(image)
            .Append(Tween::Move(image, scatter, Random::Range(0.3f, 0.4f)))
            .Append(Tween::Move(image, target, Random::Range(0.3f, 0.5f)).SetEase(Ease::InBack))
            .AppendCallback(image, [&image] { image.Destroy(); });
    }
}

// The tutorial

Task BattlePassPanel::OnboardBattlePass() {
    co_await EndOfFrame();
    // Saved before the first dialogue, whereas OnboardingSaveKey is saved only after the last
    // step. A tutorial that stops halfway therefore leaves the second key unset.
    Prefs::SetInt(NewSeasonShownKey, 1);
    co_await DialogueManager::Instance()->Play(StartDialogue);
    const auto button = BattlePassPanelOpenButton::Instance();
    // With no open button in sight there is nothing to point at, so the tutorial ends without
    // being marked as done.
    if (!button || !button->node().IsActive()) co_return;
    // Waits until the player has opened the page. OpenPanel builds the view before it sets
    // isPanelOpen, so view_ can be used further down.
    co_await GuideTo(button->OpenButton(), [this] { return isPanelOpen; });
    HandIndicatorManager::Instance()->UnlockRaycastTarget();
    co_await DialogueManager::Instance()->Play(PremiumDialogue);
    co_await GuideTo(view_->premiumPassButton);
    HandIndicatorManager::Instance()->UnlockRaycastTarget();
    Prefs::SetInt(OnboardingSaveKey, 1);
}

}  // namespace qs
