/*
 * Plays the two overlays as coroutines: one counts new cards on a bar, the other breaks a lock and
 * deals out skill cards. Both fade in, run their steps in sequence, pause, and end in Dismiss,
 * which fades the overlay out and destroys it. The controller keeps the latest overlay's root in
 * overlay_ and destroys it before building the next, so two do not overlap.
 */
#include "game/heroes/cards/hero_card_animate_controller.h"

#include <fmt/format.h>

#include "engine/tween/tween.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/util/arithmetic.h"
#include "game/core/util/ui_tools.h"
#include "game/heroes/cards/unlock_overlay_layout.h"
#include "game/heroes/collection/hero_data.h"
#include "game/heroes/collection/hero_queries.h"
#include "game/heroes/collection/heroes_panel.h"
#include "game/heroes/skills/skill_card.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {
namespace {

constexpr float FadeSeconds = 0.2f;
constexpr float ShineDegreesPerSecond = 72;
constexpr float CardScaleSeconds = 0.4f;
constexpr float SliderFillSeconds = 0.8f;
constexpr float FillingPauseSeconds = 2;
constexpr float LockShakeSeconds = 0.7f;
constexpr float LockGrowSeconds = 0.25f;
constexpr float LockFadeSeconds = 0.15f;
constexpr float FaceScaleSeconds = 0.25f;
constexpr float SkillCardScale = 0.6f;
constexpr float SkillCardPitch = 160;
constexpr float SkillCardStagger = 0.05f;
constexpr float CelebrationPauseSeconds = 1.1f;

// The shine starts to turn only once the fade is over.
Task FadeIn(UnlockOverlayView view) {
    Extentions::FadeCanvasIn(view.panel.group, FadeSeconds);
    co_await Seconds(FadeSeconds);
    view.shine->spin = ShineDegreesPerSecond;
}

// Returns at once; the root is handed to the fade, to be destroyed when that has finished.
void Dismiss(const UnlockOverlayView& view) {
    Extentions::FadeCanvasOut(view.panel.group, FadeSeconds, {view.panel.root, &Node::Destroy});
}

// The view is taken by value because the coroutine outlives the call that starts it, and the
// caller's copy is a local. With from 7, to 12 and needed 20, the label runs from "7 / 20" to "12
// / 20".
Task PlayFilling(CardFillingView view, int from, int to, int needed) {
    const auto showCount = [slider = view.animateCardSlider, needed](float count) {
        slider->SetValue(count);
        slider->label->SetText(fmt::format("{} / {}", SaturateToInt(count), needed));
    };
    view.animateCardSlider->SetMaxValue(static_cast<float>(needed));
    showCount(static_cast<float>(from));
    view.animateCardRect->SetScale(0);
    view.ownedCardRect->SetScale(0);

    co_await FadeIn(view);
    view.burst->Play();
    PlaySound(Sound::PopupPop);
    // Not awaited, so both cards grow together. The second takes 0.1 of delay and 0.6 of growth,
    // longer than the first's 0.4, so waiting for it alone is enough before the bar fills.
    Tween::Scale(view.animateCardRect, 1.4f, CardScaleSeconds).SetEase(Ease::OutBack);
    co_await Tween::Scale(view.ownedCardRect, 1, 1.5f * CardScaleSeconds)
        .SetDelay(0.25f * CardScaleSeconds)
        .SetEase(Ease::OutBack);
    co_await Tween::Value(view.panel.root, static_cast<float>(from), static_cast<float>(to), SliderFillSeconds,
                          showCount);
    co_await Seconds(FillingPauseSeconds);
    Dismiss(view);
}

// The steps follow one another and take 0.7 + 0.25 + 0.125 + 0.15 seconds, about 1.2 in all, which
// delays the celebration by that much.
Task BreakLock(Ref<Image> lock) {
    PlaySound(Sound::GateLocked);
    co_await Tween::ShakePosition(lock, {16, 16, 0}, LockShakeSeconds, 30);
    co_await Tween::Scale(lock, 1.6f, LockGrowSeconds).SetEase(Ease::OutBack);
    co_await Seconds(LockGrowSeconds / 2);
    co_await Tween::Fade(lock, 0, LockFadeSeconds);
}

// Card i starts growing i * 0.05 seconds after the first, so the fourth starts at 0.15 and is full
// at 0.45. Nothing here waits for that; the caller's pause has to cover it.
void DealSkillCards(Node& container, const std::vector<SkillData>& skills) {
    for (int i = 0; i < Count(skills); ++i) {
        SkillCard& card = Instantiate(BuildSkillCard, container);
        card.Initialize(skills[i], true);
        card.node().SetAnchoredPosition(
            {Extentions::CalculateOrderedPositionOfset(Count(skills), SkillCardPitch, i), 0});
        card.node().SetScale(0);
        Tween::Scale(card, SkillCardScale, 0.3f)
            .SetEase(Ease::OutBack)
            .SetDelay(SkillCardStagger * static_cast<float>(i));
    }
}

// The face and heading are shrunk to 0 before the fade so they are not seen early. For grants
// other than Unlock the locked face stays hidden and the lock step is skipped.
Task PlayCelebration(HeroCelebrationView view, int heroID, HeroGrant grant) {
    view.unlockedFace->SetScale(0);
    view.heading->node().SetScale(0);
    view.heading->SetText(std::string(GrantHeading(grant)));
    // A hero already owned has no lock to break.
    const bool unlocks = grant == HeroGrant::Unlock;
    view.lockedFace->SetActive(unlocks);
    co_await FadeIn(view);
    if (unlocks) co_await BreakLock(view.lockIconImage);

    view.burst->Play();
    PlaySound(Sound::LevelComplete);
    view.lockedFace->SetActive(false);
    Tween::Scale(view.heading, 1, FaceScaleSeconds).SetEase(Ease::OutBack);
    co_await Tween::Scale(view.unlockedFace, 1.5f, FaceScaleSeconds);
    co_await Tween::Scale(view.unlockedFace, 1.2f, FaceScaleSeconds);

    // The hero is not checked again, since AnimateUnlocked starts this only for an index found in
    // the roster.
    const std::vector<SkillData>& skills = GetRosterHero(heroID)->heroSkills;
    DealSkillCards(*view.skillCardContainer, skills);
    // The pause grows with the number of cards. With 5 it is 1.35 seconds while the last card is
    // full at 0.5, leaving 0.85 to look at them.
    co_await Seconds(CelebrationPauseSeconds + SkillCardStagger * static_cast<float>(skills.size()));
    Dismiss(view);
}

}  // namespace

void HeroCardAnimateController::AnimateCurrentlyUnlocking(int amount) {
    const HeroData* hero = HeroesPanel::Instance()->Order().GetCurrentlyUnlockingHeroData();
    // Checked before the old overlay is destroyed, so with no hero to unlock a running overlay
    // plays on.
    if (!hero) return;
    if (overlay_) overlay_->Destroy();
    const CardFillingView view = Instantiate(BuildCardFilling, *UIManager::Instance()->popupPanel, *hero, amount);
    overlay_ = view.panel.root;
    const int balance = CurrencyManager::Instance()->GetCurrencyCount(CurrencyType::HeroUnlockCard);
    // The cards must already have been added, because the count starts at the balance less amount:
    // 12 owned after gaining 5 starts at 7. The floor of 0 covers an amount above the balance.
    StartTask(overlay_, PlayFilling(view, std::max(balance - amount, 0), balance, hero->unlockCardCount));
}

void HeroCardAnimateController::AnimateUnlocked(int index, HeroGrant grant) {
    const HeroData* hero = GetRosterHero(index);
    if (!hero) return;
    if (overlay_) overlay_->Destroy();
    const HeroCelebrationView view = Instantiate(BuildHeroCelebration, *UIManager::Instance()->popupPanel, *hero);
    overlay_ = view.panel.root;
    StartTask(overlay_, PlayCelebration(view, index, grant));
}

void HeroCardAnimateController::AddFiftyHeroUnlockCard() {
    CurrencyManager::Instance()->AddCurrency(CurrencyType::HeroUnlockCard, 50, "");
}

}  // namespace qs
