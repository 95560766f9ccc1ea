/*
 * Sells weapon crafts at the anvil: a press pays, settles the outcome at once and starts a hammer
 * swing that reveals it. Init loads progress, prices and weapons before it fills the view, then
 * follows currency changes. OnButtonPressed works out the progress after the craft and hands it to
 * Swing, whose callback at the hit starts the item box and has CheckForAnvilUpgrade make that
 * progress the live one. While isSwinging_ is set no second craft can start, as it would build on
 * progress that is not applied yet.
 */
#include "game/progression/anvil/anvil_button.h"

#include <fmt/format.h>

#include "engine/async/wait.h"
#include "engine/base/random.h"
#include "engine/tween/tween.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/events/currency_events.h"
#include "game/core/events/events.h"
#include "game/core/events/level_events.h"
#include "game/core/game_config.h"
#include "game/core/game_mode.h"
#include "game/core/util/texts.h"
#include "game/persistence/saved_keys.h"
#include "game/persistence/scoped_record.h"
#include "game/progression/eras/chapter_manager.h"
#include "game/progression/incremental/incremental_manager.h"
#include "game/run/weapons/item_box.h"
#include "game/run/weapons/weapon_stack.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/audio/haptics.h"
#include "game/ui/guidance/dialogue_box_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {
namespace {

constexpr int RaidAnvilLevel = 5;

constexpr float SwingSeconds = 0.5f;
constexpr float LevelUpSlowness = 1.6f;
constexpr float LevelUpLift = 200;
constexpr float BoxShowSeconds = 0.6f;

struct HammerPose {
    Vec2 position;
    float angle = 0;
    float scale = 1;
};
const HammerPose Standing{};
const HammerPose Pulled{{6, 22}, -50};
const HammerPose Hit{{-8, 10}, 42};

// The move is appended and the other two join it, so all three run side by side and the pose takes
// the given seconds once, not three times.
void AppendPose(const Sequence& swing, Node& hammer, const HammerPose& pose, float seconds, Ease ease) {
    swing.Append(Tween::AnchoredMove(hammer, pose.position, seconds).SetEase(ease))
        .Join(Tween::LocalRotate(hammer, {0, 0, pose.angle}, seconds).SetEase(ease))
        .Join(Tween::Scale(hammer, pose.scale, seconds).SetEase(ease));
}

}  // namespace

void AnvilButton::Init() {
    LoadAnvilData();
    FillPrices();
    // With no current chapter the list is left alone. While it is empty the item boxes are not
    // filled and a press does nothing.
    if (const ChapterData* era = ChapterManager::Instance()->GetCurrentChapterData()) weaponDatas = era->weaponDatas;
    UpdateCraftingProgressText();
    AssignVisualFields();
    HandleAffordability();
    TheEvents<CurrencyEvents>().OnCurrencyCountChanged.Add(this, &AnvilButton::HandleAffordability);
}

// Only modes on the main chapter progression read the save; the others start at a fixed level with
// the remaining fields at their defaults. OnButtonPressed makes the same test before it saves, and
// the two must agree, or crafts in another mode would overwrite the saved progress. The cast
// limits the assignment to the saved part of the object.
void AnvilButton::LoadAnvilData() {
    craftingThresholds = Config().anvilCraftingThresholds;
    static_cast<AnvilButtonSaveData&>(*this) = UsesMainChapterProgression(CurrentGameMode())
                                                   ? LoadScopedRecord<AnvilButtonSaveData>(SaveKey)
                                                   : AnvilButtonSaveData{.anvilLevel = RaidAnvilLevel};
}

void AnvilButton::FillPrices() {
    const GameConfig& config = Config();
    const ChapterData* era = ChapterManager::Instance()->GetCurrentChapterData();
    prices = MakeAnvilPrices({.startValue = config.anvilPriceStartValue,
                              .incrementStartValue = config.anvilPriceIncrementStartValue,
                              .incrementPerLevelValue = config.anvilPriceIncrementPerLevelValue,
                              .eraFactor = era ? era->anvilCostMultiplier : 1});
}

void AnvilButton::UpdateCraftingProgressText() {
    const int needed = CraftsForLevel(craftingThresholds, anvilLevel);
    view_.craftingProgress->SetCount(rarityCraftedWeaponCount, needed);
    view_.craftingProgress->label->SetText(fmt::format("{}<size=24>/{}", rarityCraftedWeaponCount, needed));
}

// Levels count from 0 but show from 1. At anvilLevel 0 the card reads Lv.1, and that same 1 is
// also the index of the weapon in the next box, while the current box takes index 0.
void AnvilButton::AssignVisualFields() {
    const int nextLevel = SaturatingAdd(anvilLevel, 1);
    view_.card.levelText->SetText(fmt::format("Lv.{}", nextLevel));
    if (weaponDatas.empty()) return;
    view_.currentItemBox->Initialize(ClampedAt(weaponDatas, anvilLevel));
    view_.nextItemBox->Initialize(ClampedAt(weaponDatas, nextLevel));
    // Read after the current box is initialized, so the background takes the color that belongs to
    // the weapon it now shows.
    view_.anvilLevelBackgroundImage->color = view_.currentItemBox->rarityImage->color;
}

bool AnvilButton::CanAfford() const {
    return CurrencyManager::Instance()->GetCurrencyCount(IncrementalManager::GetActiveCurrencyType()) >= GetPrice();
}

// Being short of currency greys the price but does not disable the button, which depends only on
// the swing and on isMaxed. That way a press can still reach OnButtonPressed and bring up its
// message.
void AnvilButton::HandleAffordability() {
    const PreRunCardView& card = view_.card;
    const bool canPay = CanAfford();
    card.priceLabel->greyed = !canPay;
    card.upArrow->SetActive(canPay);
    card.priceText->color = canPay ? Theme::White : CardUnaffordableTextColor;
    card.button->interactable = !isSwinging_ && !isMaxed();
    card.priceText->SetText(isMaxed() ? "MAX"
                                      : IncrementalManager::GetActiveCurrencySpriteTag() +
                                            Extentions::ToStringShortenedNumber(GetPrice()));
    // Past the end of the list it sells on at the last price.
    if (isMaxed()) totalCraftedWeaponCount = Count(prices) - 1;
}

void AnvilButton::OnButtonPressed() {
    if (isSwinging_ || weaponDatas.empty()) return;
    if (!CanAfford()) return Toast("Not enough resources to craft!");

    // Set before the payment, because a currency change calls HandleAffordability, which must
    // already find the swing under way and keep the button disabled.
    isSwinging_ = true;
    // Paid before the count goes up, so the amount is the one that CanAfford has just checked.
    CurrencyManager::Instance()->SpendCurrency(IncrementalManager::GetActiveCurrencyType(), GetPrice(), "anvil_button");
    totalCraftedWeaponCount = SaturatingAdd(totalCraftedWeaponCount, 1);
    TheEvents<LevelEvents>().OnWeaponCrafted.Invoke();
    HandleAffordability();

    // The weapon is saved together with its price, though it shows only at the hit.
    const AnvilButtonSaveData crafted = AfterCraft(*this, craftingThresholds, Count(weaponDatas));
    if (UsesMainChapterProgression(CurrentGameMode())) SaveScopedRecord(SaveKey, crafted);
    Swing(crafted);
}

// The live level keeps its old value until the hit, so comparing it with the crafted one tells
// whether this swing levels up. The three poses take a half, a quarter and a quarter of the time:
// 0.25, 0.125 and 0.125 seconds in a plain swing, 0.4, 0.2 and 0.2 in a level-up. The latter also
// pulls the hammer to a height of 222 instead of 22, at twice its scale.
void AnvilButton::Swing(AnvilButtonSaveData crafted) {
    const bool levelsUp = crafted.anvilLevel != anvilLevel;
    const float seconds = levelsUp ? SwingSeconds * LevelUpSlowness : SwingSeconds;
    const HammerPose pulled = levelsUp ? HammerPose{Pulled.position + Vec2(0, LevelUpLift), Pulled.angle, 2} : Pulled;
    PlaySound(Sound::Whoosh, 0, 0.2f, Random::Range(0.7f, 0.8f));

    Node& hammer = *view_.hammerTransform;
    const Sequence swing(this);
    AppendPose(swing, hammer, pulled, seconds / 2, Ease::OutExpo);
    AppendPose(swing, hammer, Hit, seconds / 4, Ease::InExpo);
    // The progress is captured by value, as the callback runs after Swing has returned and its
    // parameter is gone.
    swing.AppendCallback(this, [this, crafted] {
        PlayParticle();
        StartRoutine(InstantiateItemBox());
        CheckForAnvilUpgrade(crafted);
    });
    AppendPose(swing, hammer, Standing, seconds / 4, Ease::OutQuad);
    swing.SetEase(levelsUp ? Ease::OutQuad : Ease::Linear).OnComplete(this, [this] {
        // Cleared first, because HandleAffordability reads it to decide whether the button can be
        // pressed again.
        isSwinging_ = false;
        HandleAffordability();
    });
}

void AnvilButton::PlayParticle() {
    view_.sparks->Play();
    Haptics::Medium();
    PlaySound(Sound::AnvilHit, 0, 0.2f, Random::Range(0.9f, 1.1f));
    Tween::PunchScale(view_.card.icon, {0.3f, -0.3f, 0}, 0.25f).SetEase(Ease::InOutCubic);
}

Task AnvilButton::InstantiateItemBox() {
    const Ref<ItemBox> box = BuildItemBox(*UIManager::Instance()->UISpacePanel);
    box->Initialize(ClampedAt(weaponDatas, anvilLevel));
    box->node().SetPosition(view_.card.icon->node().Position());
    box->node().SetScale({-1.5f, 0, 0});
    Tween::Scale(box, 1.5f, 0.4f).SetEase(Ease::OutExpo);
    Tween::LocalMove(box, {0, 200, 0}, 0.4f).SetEase(Ease::OutBack);
    co_await Seconds(BoxShowSeconds);
    WeaponStack::Instance()->AddItemBox(box);
}

// The levels are compared before the assignment, which would wipe out the difference. The total
// count is not copied, as the press has already raised it. A craft without a level-up only moves
// the progress bar.
void AnvilButton::CheckForAnvilUpgrade(const AnvilButtonSaveData& crafted) {
    const bool levelsUp = crafted.anvilLevel != anvilLevel;
    anvilLevel = crafted.anvilLevel;
    rarityCraftedWeaponCount = crafted.rarityCraftedWeaponCount;
    UpdateCraftingProgressText();
    if (!levelsUp) return;

    AssignVisualFields();
    view_.levelUpBurst->Play();
    Tween::PunchScale(view_.anvilLevelBackgroundImage, 1, 0.6f).SetEase(Ease::InOutExpo);
    PlaySound(Sound::MagicalExplosion, 0, 0.5f, 1);
    TheEvents<LevelEvents>().OnAnvilLevelUpgraded.Invoke();
}

void BuildAnvil(Node& root) {
    const AnvilView view = BuildAnvilView(IncrementalManager::Instance()->node());
    // Not on the card itself: the anvil answers the road long after the pre-run screen is switched off.
    auto& anvil = root.AddChild("AnvilButton").Add<AnvilButton>(view);
    view.card.button->onClickBound.Add(anvil, &AnvilButton::OnButtonPressed);
}

namespace {

// SaveScopedRecord stores the record as JSON text, so the cloud copy carries it whole, as a single
// string property.
const SavedKey SavedKeys[] = {SavedKey::Carried({"AnvilButtonSaveData", AnvilButton::SaveKey, ""})};

}  // namespace

}  // namespace qs
