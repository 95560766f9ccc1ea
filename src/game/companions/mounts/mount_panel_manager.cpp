/*
 * Builds the mount page on first use and redraws it from the controllers and the save, keeping
 * little state of its own: the tab shown and the running bar animation. A button's handler passes
 * the action to the content or the transformation controller and then calls
 * RefreshMountPanelStates, which redraws both tabs and their badges. A currency change does the
 * same while the page is open. The experience bar is the exception: while its coroutine runs, the
 * refresh leaves it alone, and the coroutine asks for a full redraw when it ends.
 */
#include "game/companions/mounts/mount_panel_manager.h"

#include <fmt/format.h>

#include "engine/async/wait.h"
#include "engine/base/enum_names.h"
#include "engine/base/time.h"
#include "engine/tween/tween.h"
#include "game/companions/mounts/mount_chest_controller.h"
#include "game/companions/mounts/mount_content_panel_controller.h"
#include "game/companions/mounts/mount_layout.h"
#include "game/companions/mounts/mount_save_load.h"
#include "game/companions/mounts/mount_shop_panel.h"
#include "game/companions/mounts/mount_transformation_panel_controller.h"
#include "game/companions/mounts/mount_visual_controller.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/events/companion_events.h"
#include "game/core/events/currency_events.h"
#include "game/core/events/events.h"
#include "game/core/game_config.h"
#include "game/core/game_mode.h"
#include "game/core/util/feature_gate.h"
#include "game/core/util/texts.h"
#include "game/ui/currency/ui_collectable.h"
#include "game/ui/kit/text_sprite.h"
#include "game/ui/screens/ui_manager.h"
#include "game/ui/widgets/exclamation_mark.h"
#include "game/ui/widgets/rarity_look.h"

namespace qs {
namespace {

const std::vector<MountDataSO>& Definitions() { return Config().mountDataSOs.Rows(); }

int Owned(CurrencyType type) { return CurrencyManager::Instance()->GetCurrencyCount(type); }

std::string Percent(float value) { return fmt::format("{}%", RoundToInt(value)); }

constexpr int ShopTab = 2;

/// Left alone while it already shows what it should, so that its bounce goes on.
void ShowBadge(ExclamationMark& badge, bool isOn) {
    if (badge.IsOn() != isOn) badge.ToggleExlamation(isOn);
}
/// Of the experience bar: a full bar in half a second.
constexpr float BarFillPerSecond = 2;
constexpr float TierPause = 0.15f;

std::string HorseshoeTag() { return SpriteTag(TextSprite::Horseshoe); }

/// The mounts' tab turns the selected mount only where its card leaves at least this much room.
constexpr float LeastModelHeight = 110;

/// "have/need", red when short.
std::string Need(int have, int need) {
    const std::string text = Extentions::ToShortString(have) + "/" + Extentions::ToShortString(need);
    return have >= need ? text : "<color=red>" + text + "</color>";
}

}  // namespace

// Constructor and destructor are defined here, where MountView is a complete type: the header only
// declares it, and unique_ptr needs the whole type to delete it.
MountPanelManager::MountPanelManager() = default;
MountPanelManager::~MountPanelManager() = default;

Color MountPanelManager::GetMountRarityColor(Rarity rarity) { return RarityFrameColor(rarity); }

// Must run once only, which the callers ensure by testing view_: a second run would replace the
// view and subscribe to the events again.
void MountPanelManager::Build() {
    std::vector<std::string> icons;
    for (const MountDataSO& mount : Definitions()) icons.push_back(mount.mountIcon);
    view_ = std::make_unique<MountView>(BuildMountView(*UIManager::Instance()->panelsPanel, icons));
    MountView& view = *view_;
    view.tabs->onSelected.Add(this, &MountPanelManager::ShowTab);

    MountContentPanelController& content = *MountContentPanelController::Instance();
    view.levelUpButton->onClickBound.Add(this, [this, &content] {
        // A copy, since the press changes the controller's progress and the old level is needed
        // afterwards.
        const MountContentProgress before = content.Progress();
        // Taken from the bar and not from the save: a press during a running animation then goes
        // on from what the player sees.
        const float shownFill = view_->expBar->NormalizedValue();
        content.OnLevelUpClicked();
        // A press that was refused changes neither level nor fill, and starts no animation.
        if (content.Progress().level != before.level || content.Progress().fill != before.fill)
            AnimateBar(shownFill, before.level);
        // Comes after AnimateBar, so that RefreshUpgrade finds the routine running and does not
        // jump the bar to its end.
        RefreshMountPanelStates();
    });
    view.quickLevelUpButton->onClickBound.Add(this, [this, &content] {
        const int before = content.Progress().level;
        content.OnQuickLevelUpClicked();
        RefreshMountPanelStates();
        // Unlike the single press, this one lets the refresh set the bar at once; only a level
        // gained is celebrated.
        if (content.Progress().level == before) return;
        PopStar();
        // Star 0 is the start of a new tier. PopStar has no star to pop there, so the tier's texts
        // swell in its place.
        if (content.Progress().Star() == 0) PulseTier();
    });

    MountTransformationPanelController& tab = *MountTransformationPanelController::Instance();
    for (int i = 0; i < Count(view.cells); ++i) {
        // The index is copied into each handler, so that cell i goes on selecting mount i after
        // the loop has ended.
        view.cells[i].button->onClickBound.Add(this, [this, &tab, i] {
            tab.ShowById(i);
            RefreshMountPanelStates();
        });
    }
    // Wraps one of the controller's methods into a handler that runs it and then redraws. The
    // method pointer is captured by value, because the handler outlives this call.
    const auto act = [this, &tab](void (MountTransformationPanelController::*action)()) {
        return [this, &tab, action] {
            (tab.*action)();
            RefreshMountPanelStates();
        };
    };
    view.unlockButton->onClickBound.Add(this, act(&MountTransformationPanelController::OnClickUnlock));
    view.upgradeButton->onClickBound.Add(this, act(&MountTransformationPanelController::OnClickUpgrade));
    view.mountButton->onClickBound.Add(this, act(&MountTransformationPanelController::OnClickMountToggle));
    MountChestController& chest = *MountChestController::Instance();
    chest.chestButton = view.chestButton;
    chest.Init();

    // Changes made while the page is hidden need no redraw: OpenPanel ends in ShowTab, which
    // refreshes everything.
    TheEvents<CurrencyEvents>().OnCurrencyCountChanged.Add(this, [this] {
        if (IsPanelOpen()) RefreshMountPanelStates();
    });
    // What the preview's arrows show, the mounts' tab selects.
    TheEvents<CompanionEvents>().OnClickMountVisual.Add(this, [&tab](int index) { tab.ShowById(index); });
    TheEvents<CompanionEvents>().OnMountPanelTierLeveledUp.Add(this, &MountPanelManager::ShowTierMount);
}

const MountView& MountPanelManager::View() {
    if (!view_) Build();
    return *view_;
}

void MountPanelManager::OpenPanel() {
    if (!UIManager::Instance() || !UsesNormalMetaSystems(CurrentGameMode())) return;
    if (!view_) Build();
    // A page that is already open keeps its tab and its selection.
    if (IsPanelOpen()) return;
    // Before its era the page opens behind a padlock; a new era loads the scene anew, which takes it away.
    if (!Extentions::IsFeatureUnlocked(FeatureType::Mounts)) {
        // Without an entry for the feature the label falls back to era 0. The page is filled as
        // usual behind the padlock.
        const FeaureUnlockData* unlock = Config().FindFeatureUnlock(FeatureType::Mounts);
        view_->lock.node->SetActive(true);
        view_->lock.label->SetText("<size=42>Unlocks at:</size>\n<color=yellow>" +
                                   Extentions::GetTimelineText(unlock ? unlock->unlockedEraIndex : 0) + "</color>");
    }
    MountTransformationPanelController& tab = *MountTransformationPanelController::Instance();
    // Selects the ridden mount, or the first one when none is ridden.
    const int mounted = MountSaveLoad::GetMountedIndex();
    tab.ShowById(mounted >= 0 ? mounted : 0);
    view_->page.Show();
    ShowTab(0);
    UICollectable::Instance()->SetCurrencyLabels({CurrencyType::Gems, CurrencyType::Horseshoe},
                                                 LayoutAxisType::Horizontal);
    TheEvents<CompanionEvents>().OnActiveStatusMountPanel.Invoke(true);
}

void MountPanelManager::ClosePanel() {
    if (!IsPanelOpen()) return;
    view_->page.Hide();
    TheEvents<CompanionEvents>().OnActiveStatusMountPanel.Invoke(false);
}

bool MountPanelManager::IsPanelOpen() const { return view_ && view_->page.IsShown(); }

void MountPanelManager::ShowTab(int tab) {
    if (!view_) return;
    if (tab == ShopTab) {
        // The shop opens over the page, which keeps its tab.
        view_->tabs->Select(shownTab_);
        MountShopPanel::Instance()->OpenPanel();
        return;
    }
    // exchange stores the new tab and returns the old one in a single step. Choosing the tab
    // already shown therefore replays no opening animation, unless the page is hidden.
    const bool changes = std::exchange(shownTab_, tab) != tab || !IsPanelOpen();
    view_->tabs->Select(tab);
    view_->upgradeSection->SetActive(tab == 0);
    view_->transformationSection->SetActive(tab == 1);
    if (changes) PlayOpenAnimation(tab == 0 ? *view_->upgradeSection : *view_->transformationSection);
    if (tab == 0) ShowTierMount();
    RefreshMountPanelStates();
}

// Stops the earlier run first, as two coroutines would pull the same bar to different ends. The
// end state is passed by value: a later press does not move this run's goal but replaces the run.
void MountPanelManager::AnimateBar(float startFill, int startLevel) {
    barRoutine_.Stop();
    const MountContentProgress& end = MountContentPanelController::Instance()->Progress();
    barRoutine_ = StartRoutine(RunLevelUpAnimation(startFill, startLevel, Clamp01(end.fill), end.level));
}

// Fills the bar to the end once for each level gained, then to the remaining fill. From level 4 at
// 0.7 to level 6 at 0.2 it fills up twice, starts from empty after each, and stops at 0.2. With no
// level gained the loop is skipped and only the last stretch is played.
Task MountPanelManager::RunLevelUpAnimation(float startFill, int startLevel, float endFill, int endLevel) {
    kit::ProgressBar& bar = *view_->expBar;
    // The animation counts in fractions of a piece, while RefreshUpgrade shows experience counts,
    // so the range is set anew.
    bar.SetRange(0, 1);
    bar.SetValue(Clamp01(startFill));
    for (int level = startLevel + 1; level <= endLevel; ++level) {
        co_await FillBarTo(1);
        PopStar();
        // A level divisible by PartsPerTier is the first of a new tier.
        if (level % MountStatsDataSO::PartsPerTier == 0) {
            PulseTier();
            TheEvents<CompanionEvents>().OnMountPanelTierTransitionVisual.Invoke();
            // Unscaled time, as in FillBarTo, keeps the animation running when the game's time
            // scale is zero.
            co_await UnscaledSeconds(TierPause);
        }
        bar.SetValue(0);
        co_await NextFrame();
    }
    co_await FillBarTo(endFill);
    // Cleared before the refresh: this coroutine is still executing, and RefreshUpgrade would take
    // the bar as busy and leave it without its count.
    barRoutine_ = {};
    RefreshMountPanelStates();
}

// Moves at a constant speed in either direction, which is fixed at the start from where the target
// lies.
Task MountPanelManager::FillBarTo(float target) {
    kit::ProgressBar& bar = *view_->expBar;
    const float direction = target >= bar.Value() ? 1.f : -1.f;
    // The exact comparison ends because the last step is cut to the target. At 0.95 with a target
    // of 1, a frame of 0.05 seconds would lead to 1.05, and min makes it 1.
    while (bar.Value() != target) {
        const float next = bar.Value() + direction * BarFillPerSecond * Time::UnscaledDelta();
        bar.SetValue(direction > 0 ? std::min(next, target) : std::max(next, target));
        co_await NextFrame();
    }
}

void MountPanelManager::PopStar() {
    const int star = MountContentPanelController::Instance()->Progress().Star();
    // Stars count from 1 and the list from 0, so star 3 is entry 2. Star 0 has nothing lit to pop.
    if (star < 1 || star > Count(view_->stars)) return;
    Node& lit = view_->stars[star - 1]->node();
    // An earlier punch is ended and the size restored, or quick presses would start from a swollen
    // star and leave it off its size.
    Tween::KillAll(lit);
    lit.SetScale(1);
    Tween::PunchScale(lit, 0.6f, 0.35f);
}

void MountPanelManager::PulseTier() {
    std::vector<Ref<Text>> texts{view_->tierText};
    for (const MountStatRowView& row : view_->stats) texts.insert(texts.end(), {row.current, row.next});
    for (const Ref<Text>& text : texts) {
        Tween::KillAll(text->node());
        text->node().SetScale(1);
        // Two yoyo loops are one swell to 1.5 and one return to 1, 0.7 seconds in all.
        Tween::Scale(text, 1.5f, 0.35f).SetLoops(2, Loop::Yoyo);
    }
}

// The section grows from 0.4 to slightly over its size and settles at 1, in 0.4 seconds together.
// Tweens still running on it are ended first, so that they do not fight over the scale.
void MountPanelManager::PlayOpenAnimation(Node& section) {
    Tween::KillAll(section);
    section.SetScale(0.4f);
    Sequence(this)
        .Append(Tween::Scale(section, 1.05f, 0.2f).SetEase(Ease::Linear))
        .Append(Tween::Scale(section, 1, 0.2f).SetEase(Ease::Linear));
}

void MountPanelManager::ShowTierMount() {
    if (!view_) return;
    const int tier = MountContentPanelController::Instance()->GetCurrentLevel();
    view_->preview->Show(tier, Count(Definitions()) - 1);
}

// Redraws the hidden tab too, since an action on one tab can change what the other offers and what
// its badge shows. Before the page is built there is nothing to draw, and the call does nothing.
void MountPanelManager::RefreshMountPanelStates() {
    if (!view_) return;
    ShowBadge(*view_->tabBadges[0], MountContentPanelController::Instance()->CanLevelUp());
    ShowBadge(*view_->tabBadges[1], MountTransformationPanelController::Instance()->AnyActionableExists());
    ShowBadge(*view_->tabBadges[2], MountShopPanel::Instance()->AreAnyFreeRewardsClaimable());
    RefreshUpgrade();
    RefreshTransformation();
}

// Two ends are told apart here: lastRow closes the step to the next star, finalTier the step to
// the next tier, so the texts of the star and of the tier can reach MAX at different levels.
void MountPanelManager::RefreshUpgrade() {
    MountView& view = *view_;
    const MountContentPanelController& content = *MountContentPanelController::Instance();
    const MountStatsDataSO& table = content.Table();
    const MountContentProgress& progress = content.Progress();
    const int tier = progress.Tier(), star = progress.Star();
    const bool lastRow = progress.IsOnLastRow(table), finalTier = progress.IsFinalTier(table);

    if (!Definitions().empty()) {
        // Tiers beyond the number of mounts keep showing the last one: with 5 mounts, tier 7 shows
        // index 4.
        const MountDataSO& shown = Definitions()[std::min(tier, Count(Definitions()) - 1)];
        view.tierMountIcon->sprite = shown.mountIcon;
        view.tierMountTile->color = GetMountRarityColor(shown.mountRarity);
    }
    view.tierText->SetText(fmt::format("Tier {}", tier));
    view.tierStarText->SetText(fmt::format("Tier {} {}-Star", tier, star));
    // The step from star 10 is the step into the next tier's star 0.
    const bool intoNextTier = star == MountStatsDataSO::PartsPerTier - 1;
    view.nextTierStarText->SetText(lastRow ? "<color=green>MAX.</color>"
                                           : fmt::format("<color=green>Tier {} {}-Star</color>",
                                                         intoNextTier ? tier + 1 : tier, intoNextTier ? 0 : star + 1));
    view.unlockedText->SetText(finalTier ? "MAX." : fmt::format("Unlocked at Tier {} Star 1", tier + 1));
    for (int i = 0; i < Count(view.stars); ++i) view.stars[i]->sprite = i < star ? "star" : "star_empty";

    // A negative index is read as row 0. Row clamps as well, so on the last row the next values
    // equal the current ones.
    const int row = std::max(content.GetCurrentStatsIndex(), 0);
    const MountStatsStruct current = table.Row(row), next = table.Row(row + 1);
    const float doubleShot = table.TierRow(progress.level).doubleShotValue;
    // Adding PartsPerTier goes exactly one tier on, as TierRow rounds down to the first row of a
    // tier.
    const float nextDoubleShot = table.TierRow(progress.level + MountStatsDataSO::PartsPerTier).doubleShotValue;
    const std::pair<float, float> values[] = {{doubleShot, nextDoubleShot},
                                              {current.critChanceValue, next.critChanceValue},
                                              {current.attackValue, next.attackValue},
                                              {current.incomeValue, next.incomeValue}};
    // The double shot follows the tier, the others the row; the row before the last already shows where they end.
    const bool nextIsLast = row >= Count(table.mountStatsStructs) - 2;
    for (int i = 0; i < Count(view.stats); ++i) {
        // Entry 0 is the double shot, which ends with the final tier; the other three end with the
        // last row.
        const bool maxed = i == 0 ? finalTier : lastRow;
        view.stats[i].current->SetText(Percent(values[i].first) + (maxed ? " (MAX.)" : ""));
        const bool endsNext = i != 0 && nextIsLast;
        view.stats[i].next->SetText(maxed ? "MAX."
                                          : "<color=green>" + Percent(values[i].second) +
                                                (endsNext ? " <size=70%>(MAX.)</size>" : "") + "</color>");
    }

    const int exp = progress.PieceExp(table);
    if (barRoutine_.IsRunning()) {
        // The bar catches up by itself, and redraws all when it has.
    } else if (lastRow) {
        // Uses the bar's own maximum, because its range may be that of a piece or that of the
        // animation.
        view.expBar->SetValue(view.expBar->MaxValue());
        view.expBar->label->SetText("MAX.");
    } else {
        view.expBar->SetCount(progress.ExpInPiece(table), exp);
    }
    const int horseshoes = Owned(CurrencyType::Horseshoe);
    const int remaining = content.GetRemainingExpToFillCurrentStar();
    // The two buttons ask different prices: a fixed cost for one press, and all that the current
    // star still lacks for the quick one.
    view.levelUpButton->SetText(lastRow ? "MAX." : Need(horseshoes, content.levelUpCostPerPress));
    view.levelUpButton->interactable = content.CanLevelUp();
    view.levelUpButton->SetAffordable(content.CanLevelUp());
    view.quickLevelUpButton->SetText(lastRow ? "MAX." : Need(horseshoes, remaining));
    view.quickLevelUpButton->interactable = content.CanQuickLevelUp();
    view.quickLevelUpButton->SetAffordable(content.CanQuickLevelUp());
}

// Draws the cells, then the chest, then the card of the selected mount. Each button's state comes
// from the same CanUnlock and CanUpgrade that set the badges, so a badge and its button agree.
void MountPanelManager::RefreshTransformation() {
    MountView& view = *view_;
    const MountSaveLoad& mounts = *MountSaveLoad::Instance();
    const MountTransformationPanelController& tab = *MountTransformationPanelController::Instance();
    const int horseshoes = Owned(CurrencyType::Horseshoe);
    for (int i = 0; i < Count(view.cells); ++i) {
        const MountCellView& cell = view.cells[i];
        const MountSave* save = mounts.data.Find(i);
        // A mount without a save entry is drawn as locked and gets no badge.
        const bool owned = save && IsOwned(save->mountCardStatusType);
        cell.tile->color = i == tab.GetCurrentId() ? Theme::Gold : GetMountRarityColor(Definitions()[i].mountRarity);
        cell.lock->SetActive(!owned);
        cell.tick->SetActive(i == mounts.data.mountedId);
        ShowBadge(*cell.badge,
                  save && (CanUnlock(Definitions()[i], *save) || CanUpgrade(Definitions()[i], *save, horseshoes)));
    }

    const int keys = Owned(CurrencyType::MountChestKey);
    view.chestButton->SetText(fmt::format("<color={}>{}</color>/{}", keys > 0 ? "green" : "red", keys, keys));
    view.chestButton->interactable = keys > 0;
    view.chestButton->SetAffordable(keys > 0);
    ShowBadge(*view.chestBadge, keys > 0);

    const int id = tab.GetCurrentId();
    const MountSave* save = mounts.data.Find(id);
    // With no save or definition for the selection, the card stays as it was last drawn.
    if (!save || id >= Count(Definitions())) return;
    const MountDataSO& mount = Definitions()[id];
    const bool owned = IsOwned(save->mountCardStatusType);
    // Only where the card has room for it.
    const bool hasRoom = view.detailModel->node().Size().y >= LeastModelHeight;
    view.detailModel->node().SetActive(hasRoom);
    view.detailModel->SetActiveMountModel(hasRoom ? id : -1);
    view.mountIcon->sprite = mount.mountIcon;
    view.mountTile->color = GetMountRarityColor(mount.mountRarity);
    view.mountName->SetText(fmt::format("{}  <size=24>{} · Level {}</size>", mount.mountName,
                                        EnumName(mount.mountRarity), EffectiveMountLevel(save->mountLevel)));
    view.skillName->SetText(mount.mountSkillName);
    view.skillContent->SetText(mount.SkillText(save->mountLevel));
    for (int i = 0; i < Count(view.effects); ++i) {
        const bool shown = i < Count(mount.mountEffectStructs);
        // Hides the label's parent and not just the label when the mount has fewer effects than
        // the page has rows.
        view.effects[i].name->node().Parent()->SetActive(shown);
        if (!shown) continue;
        const MountEffectStruct& effect = mount.mountEffectStructs[i];
        view.effects[i].name->SetText(SplitCamelCase(EnumName(effect.mountEffectType)));
        view.effects[i].current->SetText(FormatPercent(ValueAtLevel(effect, save->mountLevel)));
        view.effects[i].next->SetText(
            "<color=green>" + FormatPercent(ValueAtLevel(effect, NextMountLevel(save->mountLevel))) + "</color>");
    }

    // Worked out for the saved level, and shown only for an owned mount; one not yet owned shows
    // its unlock price in cards.
    const MountCost cost = mount.UpgradeCost(save->mountLevel);
    // The unlock and upgrade buttons replace each other: exactly one is active, by whether the
    // mount is owned.
    view.unlockButton->node().SetActive(!owned);
    view.unlockButton->interactable = CanUnlock(mount, *save);
    view.unlockButton->SetAffordable(CanUnlock(mount, *save));
    view.upgradeButton->node().SetActive(owned);
    view.upgradeButton->interactable = CanUpgrade(mount, *save, horseshoes);
    view.upgradeButton->SetAffordable(CanUpgrade(mount, *save, horseshoes));
    view.costText->SetText(owned ? fmt::format("Cards {}   {} {}", Need(save->mountCardCount, cost.cards),
                                               HorseshoeTag(), Need(horseshoes, cost.horseshoes))
                                 : "Cards " + Need(save->mountCardCount, mount.mountUnlockCardValue));
    view.mountButton->interactable = owned;
    view.mountButton->SetAffordable(owned);
    // One button does both, and its text follows mountedId: it offers to dismount only on the card
    // of the ridden mount.
    view.mountButton->SetText(mounts.data.mountedId == id ? "Dismount" : "Mount");
}

}  // namespace qs
