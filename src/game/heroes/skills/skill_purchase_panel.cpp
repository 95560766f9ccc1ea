/*
 * Carries the cards of a level from the pool through the row to the stack. A purchase area calls
 * OpenPanel, then AddSkill and UpgradeLastSkill as its steps are paid, and finally RevealSkills,
 * or ClosePanel if nothing was bought. Until the reveal a card has only a rarity; TurnOver draws
 * the skill, so the rarity reached by then decides what can come. Cards given by a hero skip the
 * draw and go to the stack directly.
 */
#include "game/heroes/skills/skill_purchase_panel.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "game/core/events/events.h"
#include "game/core/events/level_events.h"
#include "game/core/flow/level_manager.h"
#include "game/core/game_config.h"
#include "game/core/util/extentions.h"
#include "game/heroes/skills/skill_card.h"
#include "game/heroes/skills/skill_pool.h"
#include "game/run/levels/run_progress.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/audio/haptics.h"
#include "game/ui/kit/kit.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {
namespace {

constexpr float RowRestY = 450;
constexpr float RowRevealY = 100;
constexpr float RowPitch = 236;
constexpr float RevealSeconds = 2.25f;

constexpr float StackX = 56;
constexpr float StackPitch = 125;
constexpr float StackScale = 0.4f;
/// So many fit below the middle of the screen; more than that close up and overlap.
constexpr int StackRoom = 5;

Vec3 PlaceOnStack(int index, int cardCount) {
    // Up to five cards keep the full pitch of 125. Beyond that the column stays 500 long, so nine
    // cards lie 62.5 apart. The max also keeps the divisor at 4 or more.
    const float pitch = StackPitch * (StackRoom - 1) / static_cast<float>(std::max(cardCount, StackRoom) - 1);
    return {StackX, -pitch * static_cast<float>(index), 0};
}

/// What the card does, fading in under it once its icon has landed.
Node& DescribeUnderCard(SkillCard& card) {
    Text& text =
        kit::Label(card, card.skillData->description, 26, At::BottomStrip(150, -166, 12, 12), TextAnchor::UpperCenter);
    text.wrap = true;
    text.color.a = 0;
    Tween::Fade(text, 1, 0.3f).SetDelay(0.5f);
    return text.node();
}

}  // namespace

void SkillPurchasePanel::Start() {
    std::vector<SkillData>& neutral = Config().skillDatas.Rows();
    std::ranges::stable_sort(neutral, {}, &SkillData::rarity);
    // This is a copy, because draws and the first-level filter erase cards. SkillsPanel lists the
    // config's rows, which would otherwise lose them too.
    skillDataList = neutral;
    if (LevelManager::Instance()->levelNo == 0) KeepFirstLevelSkills(skillDataList);
}

void SkillPurchasePanel::AddSkills(const std::vector<SkillData>& skills) {
    skillDataList.insert(skillDataList.end(), skills.begin(), skills.end());
}

std::optional<SkillData> SkillPurchasePanel::GetSkillData(SkillRarity rarityLevel) {
    // OpenPanel has already raised the count, so it is 1 throughout the first area. A draw made
    // before any area was opened counts as one outside the first.
    return DrawSkill(skillDataList, BackupSkills(), {rarityLevel, CurrentEraIndex(), openCount == 1});
}

void SkillPurchasePanel::OpenPanel() {
    ++openCount;
    // Over the rest of the run's screen, and over the stack until the cards join that.
    view_.layer->SetAsLastSibling();
    view_.stack->SetAsFirstSibling();
    Tween::Fade(view_.canvasGroup, 1, 0.2f).SetEase(Ease::Linear);
}

void SkillPurchasePanel::AddSkill() {
    SkillCard& card = Instantiate(BuildSkillCard, *view_.row);
    skillCards.push_back(card);
    card.node().SetScale(0);
    // The new card starts at the right end of the centred row, which is x = 236 for the third
    // card, while ArrangeRow slides the others aside.
    card.node().SetAnchoredPosition({RowPitch * static_cast<float>(Count(skillCards) - 1) / 2, 0});
    ArrangeRow();
    ShowRarity(card, SkillRarity::Base);
    TheEvents<LevelEvents>().OnSkillDrawn.Invoke();
}

void SkillPurchasePanel::UpgradeLastSkill() {
    if (skillCards.empty()) return;
    SkillCard& card = *skillCards.back();
    // Goes up by one rarity and stops at Mhytic; an upgrade beyond that only repeats the sparks
    // and the sound.
    ShowRarity(card, std::min(SkillRarity(static_cast<int>(card.rarityLevel) + 1), SkillRarity::Mhytic));
}

void SkillPurchasePanel::ShowRarity(SkillCard& card, SkillRarity rarity) {
    const int level = static_cast<int>(rarity);
    card.InitializeLocked(rarity);
    // The lowest rarity gets 8 sparks, and one two steps higher gets 16.
    SparkleOnCard(card.node(), SkillRarityColor(rarity), 8 + 4 * level);
    PlaySound(level == 0 ? Sound::PopupPop : Sound::Merge, 0, 0.7f, 0.9f + 0.12f * static_cast<float>(level));
    Haptics::Medium();
}

void SkillPurchasePanel::ArrangeRow() {
    for (int i = 0; i < Count(skillCards); ++i) {
        const float x = Extentions::CalculateOrderedPositionOfset(Count(skillCards), RowPitch, i);
        Tween::AnchoredMoveX(skillCards[i], x, 0.25f).SetEase(Ease::OutCubic);
    }
}

Task SkillPurchasePanel::Reveal() {
    PlaySound(Sound::Whoosh, 0, 0.7f);
    Tween::Fade(view_.skillRevealBackgroundImage, 0.9f, 0.5f).SetEase(Ease::Linear);
    co_await Tween::AnchoredMoveY(view_.row, RowRevealY, 0.7f).SetEase(Ease::OutBack);

    PlaySound(Sound::CountPrize, 0, 0.5f);
    for (const Ref<SkillCard>& card : skillCards) {
        // A card without a skill is destroyed but keeps its entry, since erasing it here would
        // upset the loop. The empty references are swept out after the wait, before anything
        // reaches the stack.
        if (!TurnOver(*card)) card->node().Destroy();
    }
    co_await Seconds(RevealSeconds);

    PlaySound(Sound::Whoosh, 0, 0.6f, 1.3f);
    for (const Ref<Node>& trimming : std::exchange(trimmings_, {})) trimming->Destroy();
    std::erase_if(skillCards, [](const Ref<SkillCard>& card) { return !card; });
    // Has to come before ClosePanel, which empties skillCards and fades the panel. By then the
    // cards hang from the stack and stay visible.
    MoveToStack(skillCards);
    co_await Seconds(0.3f);
    ClosePanel();
}

bool SkillPurchasePanel::TurnOver(SkillCard& card) {
    const std::optional<SkillData> skill = GetSkillData(card.rarityLevel);
    if (!skill) return false;
    card.Initialize(*skill);
    card.ShowSkillCard();
    Tween::Scale(card, 1, 0.3f).SetEase(Ease::OutBack);

    // The rays go behind the whole row, or they would wash over the neighbours.
    Node& shine = ShineBehind(*view_.row, SkillRarityColor(skill->rarity));
    // The rays and the card are both children of the row, so the card's position can be used as it
    // is.
    shine.SetAnchoredPosition(card.node().AnchoredPosition());
    trimmings_.insert(trimmings_.end(), {shine, DescribeUnderCard(card)});
    return true;
}

void SkillPurchasePanel::MoveToStack(const std::vector<Ref<SkillCard>>& cards) {
    constexpr float FlightSeconds = 0.6f;
    const int settled = Count(skillCardStack);
    skillCardStack.insert(skillCardStack.end(), cards.begin(), cards.end());
    const int count = Count(skillCardStack);
    view_.stack->SetAsLastSibling();

    // Settled cards move only when the stack outgrows its room, since their pitch does not change
    // before that. A sixth card narrows it from 125 to 100.
    for (int i = 0; i < settled && count > StackRoom; ++i) {
        Tween::LocalMove(skillCardStack[i], PlaceOnStack(i, count), FlightSeconds);
    }
    for (int i = settled; i < count; ++i) {
        SkillCard& card = *skillCardStack[i];
        card.HideHeroLabel();
        card.EnlargeName();
        // The new parent comes before the jump, because PlaceOnStack gives positions local to the
        // stack.
        card.node().SetParent(*view_.stack);
        Tween::LocalJump(card, PlaceOnStack(i, count), 300, 1, FlightSeconds);
        Tween::Scale(card, StackScale, FlightSeconds).SetEase(Ease::InBack);
    }
}

void SkillPurchasePanel::ClosePanel() {
    Tween::Fade(view_.canvasGroup, 0, 0.2f).SetEase(Ease::Linear);
    // Sends the row back up to where the next area's cards will gather.
    Tween::AnchoredMoveY(view_.row, RowRestY, 0.7f).SetEase(Ease::OutBack);
    Tween::Fade(view_.skillRevealBackgroundImage, 0, 0.5f).SetEase(Ease::Linear);
    // Only the references are dropped here; revealed cards live on in skillCardStack.
    skillCards.clear();
    TheEvents<LevelEvents>().OnSkillPurchaseAreaExited.Invoke();
}

void SkillPurchasePanel::SpawnSkillCardFromHero(const SkillData& skill) {
    SkillCard& card = Instantiate(BuildSkillCard, *view_.row);
    // The row rests at 450, so -350 puts the card at the reveal height of 100.
    card.node().SetAnchoredPosition({0, RowRevealY - RowRestY});  // low enough for its jump to stay on the screen
    card.Initialize(skill);
    MoveToStack({card});
}

void SkillPurchasePanel::DebugSkills() {
    for (const SkillData& skill : debugSkills) SpawnSkillCardFromHero(skill);
}

void BuildSkillPurchasePanel(Node& root) {
    // The finger steers the crowd through all of it.
    Node& layer = kit::Area(UIManager::Instance()->gamePanel, "SkillCards");
    layer.Add<CanvasGroup>().blocksRaycasts = false;

    Node& panel = kit::Area(layer, "SkillPurchasePanel");
    // The stack is a child of the layer and not of the panel, so the panel's alpha does not hide
    // it.
    const SkillPurchasePanelView view{
        .layer = layer,
        .canvasGroup = panel.Add<CanvasGroup>(),
        .skillRevealBackgroundImage = kit::Box(panel, Theme::Dimmer.WithAlpha(0), At::Fill(-4)),
        // Lowered, so that the resting row clears the evolve bar and the currencies.
        .row = kit::Area(kit::Area(panel, "Table", At::Center(0, 0, 0, -90)), "Row", At::Center(0, 0, 0, RowRestY)),
        .stack = kit::Area(layer, "SkillCardStack", At::Left(0, 0))};
    view.canvasGroup->alpha = 0;
    root.AddChild("SkillPurchasePanel").Add<SkillPurchasePanel>(view);
}

}  // namespace qs
