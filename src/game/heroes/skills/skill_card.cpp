/*
 * Shows a skill on a card with a face, a back and a lock, and animates the change between them.
 * ShowFace is the common base: it stores the skill, fills in the texts and turns the face up. The
 * applying calls then activate the skill, and one of them starts Reveal, which rolls the icons
 * before it brings in the name and the effects. A card that has only shown its back holds no
 * skill, so methods that can run in that state check for one first.
 */
#include "game/heroes/skills/skill_card.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/tween/tween.h"
#include "game/core/util/extentions.h"
#include "game/heroes/collection/hero_data.h"
#include "game/heroes/collection/hero_queries.h"
#include "game/heroes/skills/skill_effects.h"
#include "game/run/levels/run_progress.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/audio/haptics.h"
#include "game/ui/guidance/dialogue_box_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/kit/text_sprite.h"
#include "game/ui/widgets/item_description_popup.h"

namespace qs {
namespace {

constexpr int RollingIconCount = 10;
constexpr float IconPitch = 160;
/// The icon makes room for a value below it.
constexpr float IconLift = 20;
constexpr float HeroLabelY = 170;

int TimelineNumber(int eraIndex) { return TimelineIndexOf(eraIndex) + 1; }
// Counts from 1 within the timeline: with 5 eras to each, index 7 would read as Era 3.
int EraNumber(int eraIndex) { return eraIndex % EraCountPerTimeline + 1; }

}  // namespace

void SkillCard::Initialize(const SkillData& skill) {
    // The skill takes effect before the roll starts, so the outcome does not depend on the
    // animation reaching its end.
    InitializeWithoutPopulating(skill);
    StartRoutine(Reveal());
}

void SkillCard::InitializeWithoutPopulating(const SkillData& skill) {
    ShowFace(skill);
    ActivateSkill(*skillData);
}

// The flag is never read; its presence alone picks this overload, so passing false does not apply
// the skill either.
void SkillCard::Initialize(const SkillData& skill, bool /*dontApply*/) {
    ShowFace(skill);
    // Has to follow ShowFace, which turns the face up and hides the lock.
    if (!IsUnlocked()) MarkAsLocked();
}

void SkillCard::InitializeLocked(SkillRarity rarity) {
    // Finishes tweens still running on the card, which would otherwise compete with the new scale
    // and shake.
    Tween::CompleteAll(this);
    ShowRarity(rarity);
    HideSkillCard();
    // A higher rarity ends larger: value 0 stops at 0.5, value 3 at 0.8.
    Tween::Scale(this, 0.5f + 0.1f * static_cast<float>(rarity), 0.5f).SetEase(Ease::OutBack);
    Tween::ShakeRotation(this, 20.f * Axis::Forward, 0.5f, 30);
}

void SkillCard::ShowFace(const SkillData& skill) {
    skillData = skill;
    ShowRarity(skill.rarity);
    view_.skillIconImage->sprite = skill.skillIcon;
    view_.skillIconImage->node().SetAnchoredPosition({0, skill.hasValue ? IconLift : 0});
    view_.skillNameText->SetText(skill.skillName);
    // A prefix "+", a value 25 and a postfix "%" read as "+25%".
    view_.skillValueText->SetText(fmt::format("{}{}{}", skill.valuePrefix, skill.value, skill.valuePostfix));
    view_.skillValueText->node().SetActive(skill.hasValue);
    // All three sections are set each time, so a card that was locked or face down can be reused.
    view_.unrevealedSection->SetActive(false);
    view_.lockedSection->SetActive(false);
    view_.unlockedSection->SetActive(true);
}

void SkillCard::ShowRarity(SkillRarity rarity) {
    rarityLevel = rarity;
    view_.backGroundImage->color = SkillRarityColor(rarity);
    view_.skillRarityText->SetText(std::string(SkillRarityName(rarity)));
    std::string stars;
    // The lowest rarity, with value 0, gets no stars.
    for (int i = 0; i < static_cast<int>(rarity); ++i) stars += SpriteTag(TextSprite::Tier);
    view_.stars->SetText(std::move(stars));
}

void SkillCard::ShowSkillCard() {
    // The name comes in large, but no wider than its card: any wider would run over the next card's name.
    constexpr float LargestNameScale = 3;
    const float width = view_.skillNameText->Bounds().Size().x;
    // A name 76 wide grows to 3 times its size, one of 152 to 1.5 times, and one wider than the
    // card stays at 1. An empty name has no width and must not be divided by.
    view_.skillNameText->node().SetScale(width > 0 ? std::clamp(Size.x / width, 1.f, LargestNameScale) : 1);
    view_.skillNameText->color.a = 0;
    view_.unrevealedSection->SetActive(false);
    view_.unlockedSection->SetActive(true);
}

void SkillCard::HideSkillCard() {
    view_.unrevealedSection->SetActive(true);
    view_.unlockedSection->SetActive(false);
}

void SkillCard::MarkAsLocked() {
    // A card without a skill is treated as belonging to era 0.
    const int era = skillData ? skillData->unlockEraIndex : 0;
    view_.lockedUntilText->SetText(fmt::format("Unlocks at Timeline {},Era {}", TimelineNumber(era), EraNumber(era)));
    view_.lockedSection->SetActive(true);
    view_.unlockedSection->SetActive(false);
}

void SkillCard::ShowHeroLabel() {
    const HeroData* hero = skillData ? GetRosterHero(skillData->heroID) : nullptr;
    if (!hero) return;
    view_.heroLabelText->SetText(Extentions::UpperCase(hero->Name) + "\nSKILL");
    view_.heroLabelImage->sprite = hero->Icon;
    // The label was built behind the card, so it seems to slide out from under the top edge.
    view_.heroLabelTransform->SetActive(true);
    Tween::LocalMoveY(view_.heroLabelTransform, HeroLabelY, 0.4f).SetEase(Ease::OutBack);
}

// Only slides the label back behind the card; it stays active there.
void SkillCard::HideHeroLabel() { Tween::LocalMoveY(view_.heroLabelTransform, 0, 0.4f).SetEase(Ease::InBack); }

void SkillCard::EnlargeName() {
    // Large, for a card shown at less than half its size, but on one line above the picture, which stays in view:
    // a name of two words shrinks to fit its width rather than wrapping onto the picture.
    constexpr float NameSize = 50, LeastNameSize = 26;
    Text& name = *view_.skillNameText;
    At::TopStrip(62, 4, 6, 6).ApplyTo(name.node());
    name.fontSize = NameSize;
    name.minFontSize = LeastNameSize;
    name.wrap = false;
}

// Needs a skill: the flagged Initialize has just stored one, and OnItemClicked checks before it
// asks.
bool SkillCard::IsUnlocked() const { return CurrentEraIndex() >= skillData->unlockEraIndex; }

void SkillCard::OnItemClicked() {
    if (!skillData) return;
    if (IsUnlocked()) {
        const std::string& text = skillData->description.empty() ? skillData->skillName : skillData->description;
        return ItemDescriptionPopup::Instance()->ShowPopup(text, node().Position());
    }
    const int era = skillData->unlockEraIndex;
    Toast(fmt::format("Skill is locked until Timeline {}, Era {}", TimelineNumber(era), EraNumber(era)));
}

Task SkillCard::Reveal() {
    co_await RollIcons();

    Tween::Fade(view_.skillNameText, 1, 0.3f).SetEase(Ease::OutCubic);
    // Only the scale is awaited; the fade started just before lasts equally long, so the name is
    // opaque by the time it punches.
    co_await Tween::Scale(view_.skillNameText, 1, 0.3f).SetEase(Ease::InCubic);

    // A card on the stack has no room for its label.
    const bool isLarge = node().Scale().x > 0.5f;
    if (skillData->isHeroSkill && isLarge) ShowHeroLabel();
    Tween::PunchScale(view_.skillNameText, 0.2f, 0.2f);
    Tween::PunchScale(view_.skillIconImage, 0.2f, 0.2f);
    const int rarity = static_cast<int>(rarityLevel);
    // Rarer cards celebrate more: value 3 gives 14 + 18 = 32 sparks, and the sound plays at a
    // pitch of 1.18.
    SparkleOnCard(node(), SkillRarityColor(rarityLevel), 14 + 6 * rarity);
    PlaySound(Sound::GateSuccess, 0, 0.6f, 1 + 0.06f * static_cast<float>(rarity));
    Haptics::Medium();
}

Task SkillCard::RollIcons() {
    // The copies share a parent of their own, so that a single Destroy clears them and leaves the
    // real icon.
    const Ref<Node> copies = kit::Area(view_.iconContainer, "Copies", At::Size(0, 0));
    const Node& icon = view_.skillIconImage->node();
    for (int i = 1; i <= RollingIconCount; ++i) {
        icon.Clone(*copies).SetAnchoredPosition(icon.AnchoredPosition() - Vec2(0, IconPitch * i));
    }
    view_.skillIconsMask->SetEnabled(true);
    // Raising the container by 10 x 160 = 1600 puts the lowest copy exactly where the real icon
    // belongs. Sliding back to 0 passes the others and ends on the real one.
    view_.iconContainer->SetAnchoredPosition({0, IconPitch * RollingIconCount});
    co_await Tween::AnchoredMoveY(view_.iconContainer, 0, 1).SetEase(Ease::OutCubic);
    // The mask is needed only while icons pass; off again, it cannot clip the punch that Reveal
    // gives the icon next.
    view_.skillIconsMask->SetEnabled(false);
    copies->Destroy();
}

SkillCard& BuildSkillCard(Node& parent) {
    Node& node = kit::Area(parent, "SkillCard", At::Size(SkillCard::Size.x, SkillCard::Size.y));
    // A press scales the inner node, which leaves the card's own scale to whoever shows it.
    Node& body = kit::Area(node, "Body");
    // The card component sits on the outer node, while its view and button use the body.
    auto& card = node.Add<SkillCard>(BuildSkillCardView(body));
    card.button = kit::Tappable(body);
    // Kept apart from onClick, so an owner can clear this handler and add its own.
    card.button->onClickBound.Add(card, &SkillCard::OnItemClicked);
    return card;
}

}  // namespace qs
