/*
 * Builds the gear tab once and refills it from `GearManager` as the gear changes. The builders
 * make the nodes and store references in `GearPage`; `Open` picks the locked or unlocked section
 * and refreshes what they show. `HandleGearBoxes` is the full redraw: slots, set rows, bonus,
 * totals, arrows and battle power. Boxes are tied to their data by position, so the order in which
 * the builders push them is a contract with the refresh methods.
 */
#include "game/equipment/gear/gear_page.h"

#include <fmt/format.h>

#include "engine/base/enum_names.h"
#include "engine/base/math.h"
#include "engine/render/model_preview.h"
#include "engine/tween/tween.h"
#include "game/core/currency/currency_manager.h"
#include "game/core/events/currency_events.h"
#include "game/core/events/events.h"
#include "game/core/game_config.h"
#include "game/core/util/feature_gate.h"
#include "game/core/util/texts.h"
#include "game/equipment/gear/gear_box.h"
#include "game/equipment/gear/gear_manager.h"
#include "game/equipment/gear/gear_merge_panel.h"
#include "game/equipment/gear/gear_panel.h"
#include "game/equipment/gear/god_gear_set_label.h"
#include "game/run/levels/run_progress.h"
#include "game/run/troops/customizable_troop.h"
#include "game/run/troops/troop_builder.h"
#include "game/ui/kit/kit.h"
#include "game/ui/kit/text_sprite.h"
#include "game/ui/navigation/shop_link.h"
#include "game/ui/widgets/exclamation_mark.h"

namespace qs {
namespace {

constexpr float SubTabRoom = 250;
constexpr float BattlePowerSeconds = 0.5f;
// The unlocked section stacks from the top by these heights: the slots take 470, the buttons start
// one gap below, and the set list fills what is left under 470 + 92 and two gaps. A changed height
// moves all that follows it.
constexpr float SlotsHeight = 470, PreviewSize = 220, ButtonsHeight = 92, SetRowHeight = 150, RowBoxScale = 0.82f;

Node& LockedSection(Node& body) {
    Node& section = kit::Area(body, "Locked");
    kit::Glow(section, Theme::White.WithAlpha(0.3f), At::Center(420, 420, 0, 110));
    kit::Icon(section, "🛡", At::Center(220, 220, 0, 110));
    kit::Icon(section, "lock", At::Center(110, 110, 90, 20));
    // Without an unlock row in the config the padlock stands alone, with no era named.
    if (const FeaureUnlockData* unlock = Config().FindFeatureUnlock(FeatureType::Gear)) {
        kit::Label(section, "Unlocks at " + Extentions::GetTimelineText(unlock->unlockedEraIndex), 40,
                   At::Strip(60, -100));
    }
    return section;
}

/// The lead troop on a stand of its own, turned a little to show its side.
Ref<CustomizableTroop> BuildInspectionTroop(Node& well) {
    auto& preview = kit::Area(well, "PreviewTroop", At::Top(PreviewSize, PreviewSize, 0, 54)).Add<ModelPreview>();
    // Room above the troop for its gear weapon, and below for a mount.
    preview.eye = {0, 1.7f, 6.4f};
    preview.target = {0, 1.35f, 0};
    CustomizableTroop& troop = BuildLeadTroop(preview.Stage());
    troop.isPrevievTroop = true;
    troop.node().SetLocalEuler({0, 25, 0});
    return troop;
}

// Slots 0 to 2 go down the left column and 3 to 5 down the right, with `slot % 3` as the row: slot
// 4 lands at x 264, y 0. The push order makes the index in `equippedGearBoxes` equal to the
// `GearType` value, which `HandleGearBoxes` uses to look up the worn piece.
void BuildSlots(GearPage& page, Node& section) {
    Image& well = kit::Card(section, Theme::Navy, At::TopStrip(SlotsHeight));
    for (int slot = 0; slot < GearTypeCount; ++slot) {
        GearBox& box = kit::Named(fmt::format("Slot{}", slot), BuildGearBox(well.node()));
        box.defaultGearType = static_cast<GearType>(slot);
        const float x = slot < 3 ? -264 : 264, y = 130 - static_cast<float>(slot % 3) * 130;
        box.node().SetAnchoredPosition({x, y});
        page.equippedGearBoxes.push_back(box);
    }
    page.battlePowerText = kit::Named("BattlePower", kit::Label(well, "", 44, At::Top(380, 52, 0, 8)));
    page.inpectionTroop = BuildInspectionTroop(well.node());
    page.setBonusIcon = kit::Icon(well, {}, At::Top(40, 40, -150, 270));
    page.setNameText = kit::Label(well, "", 28, At::Top(300, 36, 20, 272));
    page.setDescriptionText = kit::Note(well, "", 20, At::Top(400, 50, 0, 308));
    // Places an icon with an empty figure below it at the same x; `HandleTotals` writes the figure
    // later.
    const auto total = [&](Sprite icon, float x) -> Ref<Text> {
        kit::Icon(well, std::move(icon), At::Bottom(40, 40, x, 50));
        return kit::Label(well, "", 26, At::Bottom(120, 34, x, 14));
    };
    page.overallAttackDamageText = total("damage", -124);
    page.overallFireRateText = total("⚡", 0);
    page.overallCritDamageText = total("critical", 124);
}

void BuildButtons(GearPage& page, Node& section) {
    Node& row = kit::Row(section, Theme::Gap, At::TopStrip(ButtonsHeight, SlotsHeight + Theme::Gap));
    page.mergeButton = kit::Named("Merge", kit::Button(row, "Merge", Theme::Purple, At::Size(216, ButtonsHeight)));
    page.mergeButtonExclamationMark = kit::Badge(*page.mergeButton);
    // Both lead to the chests' section of the shop.
    page.rareChestButton = kit::Named("RareChests", kit::Button(row, SpriteTag(TextSprite::RareChestKey) + " Rare",
                                                                Theme::Blue, At::Size(216, ButtonsHeight)));
    page.epicChestButton = kit::Named("EpicChests", kit::Button(row, SpriteTag(TextSprite::EpicChestKey) + " Epic",
                                                                Theme::Purple, At::Size(216, ButtonsHeight)));
    for (const auto& button : {page.rareChestButton, page.epicChestButton})
        button->onClickBound.Add(page, [] { GoToShop(ShopSectionType::ChestsSection); });
}

/// The God pieces are sold by the growth event's shop and the gacha.
void BuildGodLinks(Image& card) {
    // The two buttons and the note share the card's top right corner, so they are kept as two
    // sections that can be switched apart. This function leaves both as built and only hands them
    // to the utility.
    auto& links = card.node().Add<GodGearSetLabelUtility>();
    Node& unlocked = kit::Area(card, "Unlocked", At::TopStrip(44, 4));
    links.unlockedSection = unlocked;
    auto& growth =
        kit::Named("GrowthShop", kit::Button(unlocked, "Growth Shop", Theme::Green, At::TopRight(180, 44, 150, 0)));
    auto& gacha = kit::Named("Gacha", kit::Button(unlocked, "Gacha", Theme::Orange, At::TopRight(124, 44, 16, 0)));
    growth.onClickBound.Add(links, &GodGearSetLabelUtility::OpenTimedGrowthShop);
    gacha.onClickBound.Add(links, &GodGearSetLabelUtility::OpenGachaShop);
    links.lockedSection =
        kit::Note(card, "Sold once the mine is open", 20, At::TopRight(300, 34, 16, 6), Align::Right).node();
}

void BuildSetRows(GearPage& page, Node& section) {
    // The top inset is the height of the slots and the buttons plus their two gaps, so the list
    // scrolls beneath them and not over them.
    auto& list = kit::ScrollList(section, Theme::Gap, At::Fill(0, 0, SlotsHeight + ButtonsHeight + 2 * Theme::Gap, 0));
    page.setRows = list.content;
    for (const GearSet set : EnumValues<GearSet>()) {
        Image& card =
            kit::Named(std::string(EnumName(set)), kit::Card(*list.content, Theme::White, At::Strip(SetRowHeight)));
        kit::InkLabel(card, std::string(EnumName(set)) + " Set", 28, At::TopStrip(34, 6, 16, 16), Align::Left);
        Node& boxes = kit::Row(card, 8, At::BottomStrip(GearBox::Size * RowBoxScale, 12));
        GearSetLabel label{.gearSet = set, .node = card.node()};
        if (set == GearSet::God) BuildGodLinks(card);
        // The boxes are pushed in the order of `gearDatas`. `InitSetLabel` walks the same rows
        // with the same set filter to find each piece's box, so a new filter or sort has to go
        // into both.
        for (const GearData& gear : Config().gearDatas) {
            if (gear.gearSet != set) continue;
            Node& place = kit::Area(boxes, fmt::format("Piece{}", gear.gearID),
                                    At::Size(GearBox::Size * RowBoxScale, GearBox::Size * RowBoxScale));
            GearBox& box = BuildGearBox(place);
            // The box is scaled down, and its place is given the scaled size too, so that the row
            // spaces the boxes by what is seen.
            box.SetRestScale(RowBoxScale);
            box.defaultGearType = gear.gearType;
            label.gearBoxes.push_back(box);
        }
        page.gearSetLabels.push_back(std::move(label));
    }
}

}  // namespace

// The refresh runs for the locked page as well, but the troop is only shown when unlocked, since
// its stand is inside `mainSection`. The row order is worked out at each opening, so a mine opened
// since the last visit moves the God row.
void GearPage::Open() {
    page.Show();
    const bool isUnlocked = Extentions::IsFeatureUnlocked(FeatureType::Gear);
    mainSection->SetActive(isUnlocked);
    lockedSection->SetActive(!isUnlocked);
    ArrangeGearSetLabels();
    HandleGearBoxes();
    HandleExclamations();
    if (isUnlocked) ShowInspectionTroop();
}

// Stops a scale-in that is still running before the troop is hidden. The scale it stops at does
// not matter, because the next opening starts from 0 again.
void GearPage::Close() {
    page.Hide();
    Tween::KillAll(inpectionTroop);
    inpectionTroop->node().SetActive(false);
}

// Older tweens are killed first, or two of them would drive the same scale. The mount state is
// handled before `isMounted` is read, because it decides the final scale: 1 for a rider, 1.3 on
// foot.
void GearPage::ShowInspectionTroop() {
    CustomizableTroop& troop = *inpectionTroop;
    troop.node().SetActive(true);
    Tween::KillAll(inpectionTroop);
    troop.node().SetScale(0);
    troop.HandleMountState();
    // A rider stands higher, so it is shown smaller.
    Tween::Scale(troop, troop.isMounted ? 1.f : 1.3f, 0.25f).SetEase(Ease::OutBack);
}

// An empty slot has no worn piece; its box gets `Common` as a mere filler and no click action from
// here.
void GearPage::HandleGearBoxes() {
    const GearManager& gear = *GearManager::Instance();
    for (int slot = 0; slot < Count(equippedGearBoxes); ++slot) {
        GearBox& box = *equippedGearBoxes[slot];
        const GearRartiyTypePair* worn = gear.Gear().GetEquippedGear(static_cast<GearType>(slot));
        box.Setup(gear.GetGearData(worn), worn ? worn->gearRarity : Rarity::Common);
        // The capture refers to the box component itself and not to a loop variable, so it stays
        // valid after the loop for as long as the box lives.
        if (worn) box.SetButtonClickedAction([&box] { box.OpenGearInspectionPanel(); });
    }
    for (const GearSetLabel& label : gearSetLabels) InitSetLabel(label);
    HandleSetBonusSection();
    HandleTotals();
    // Has to follow the setup of the slots and the set rows, because the arrows are decided from
    // the data each box shows.
    HandleUpgradableArrows();
    SetBattlePowerText();
}

// With no battle power to show, both the text and the remembered figure stay as they are.
void GearPage::SetBattlePowerText() {
    const std::optional<int> target = Progress().battlePower();
    if (!target) return;
    const auto show = [text = battlePowerText](float power) { text->SetText(fmt::format("BP {}", RoundToInt(power))); };
    // A count still running would write over the new figure. If the target is unchanged, the
    // running count ends here and the final figure is written at once below.
    battlePowerCount_.Kill();
    // The first figure of a scene is written at once; a change counts up or down to the new one.
    const std::optional<int> from = std::exchange(currentBattlePower_, target);
    if (!from || *from == *target) return show(static_cast<float>(*target));
    battlePowerCount_ =
        Tween::Value(this, static_cast<float>(*from), static_cast<float>(*target), BattlePowerSeconds, show)
            .SetEase(Ease::Linear);
}

// Gives the n-th config row of this set to the n-th box of its label. The bound on `i` ignores
// rows beyond the boxes that were built. A piece that is not owned gets null data and no click
// action, but still uses up its box, which keeps the later ones aligned.
void GearPage::InitSetLabel(const GearSetLabel& label) {
    const GearManager& gear = *GearManager::Instance();
    int i = 0;
    for (const GearData& data : Config().gearDatas) {
        if (data.gearSet != label.gearSet || i >= Count(label.gearBoxes)) continue;
        GearBox& box = *label.gearBoxes[i++];
        const GearRartiyTypePair* shown = gear.Gear().GetShownCopy(data.gearID);
        box.Setup(shown ? &data : nullptr, shown ? shown->gearRarity : Rarity::Common);
        if (!shown) continue;
        box.SetButtonClickedAction([&box] { box.OpenGearInspectionPanel(); });
        box.equippedLabel->SetActive(shown->isEquipped);
    }
}

void GearPage::HandleSetBonusSection() {
    const std::vector<SetBonus> bonuses = GearManager::Instance()->GetEquippedSetBonuses();
    // Guards both `front()` calls below, which must not be made on an empty vector. Only the first
    // bonus is shown, through its first requirement.
    const bool any = !bonuses.empty() && !bonuses.front().requirements.empty();
    setBonusIcon->node().SetActive(any);
    if (!any) {
        setNameText->SetText("Set Not Equipped");
        setDescriptionText->SetText("");
        return;
    }
    const SetBonusRequirement& first = bonuses.front().requirements.front();
    setBonusIcon->sprite = first.icon;
    setNameText->SetText(Extentions::UpperCase(EnumName(bonuses.front().gearSet)) + " SET:");
    setDescriptionText->SetText(first.description);
}

// Shows the plain sums of the worn pieces, and 0 for a type none of them gives. These are not the
// run's factors: a fire rate sum of 30 reads "+30%" here, while `RunStatsOf` turns it into a bonus
// of 0.1.
void GearPage::HandleTotals() {
    const GearStatSums sums = GearManager::Instance()->Gear().EquippedStatSums();
    const auto total = [&](GearUpgradeType type) {
        return fmt::format("+{}%", sums.contains(type) ? sums.at(type) : 0);
    };
    overallAttackDamageText->SetText(total(GearUpgradeType::Damage));
    overallFireRateText->SetText(total(GearUpgradeType::FireRate));
    overallCritDamageText->SetText(total(GearUpgradeType::CriticalDamage));
}

void GearPage::HandleExclamations() {
    mergeButtonExclamationMark->ToggleExlamation(GearManager::Instance()->CheckMergable());
}

// The price depends on the slot's level and not on the piece, so all boxes of one type get the
// same mark. At slot level 3 the price is 8, and exactly 8 stones are enough. A box without data
// shows no arrow.
void GearPage::HandleUpgradableArrows() {
    const GearManager& gear = *GearManager::Instance();
    const int stones = Balance(CurrencyType::GearStone);
    const auto mark = [&](GearBox& box) {
        const GearData* data = box.GearDataShown();
        box.upgradeArrow->SetActive(data && GetUpgradePrice(gear.GetGearLeveOfType(data->gearType)) <= stones);
    };
    for (const auto& box : equippedGearBoxes) mark(*box);
    for (const GearSetLabel& label : gearSetLabels) {
        for (const auto& box : label.gearBoxes) mark(*box);
    }
}

// Moves only the node among its siblings; `gearSetLabels` keeps its order, so the refresh loops
// are not affected.
void GearPage::ArrangeGearSetLabels() {
    // The God row leads once the mine is open, and comes last before.
    const int godIndex = Extentions::IsFeatureUnlocked(FeatureType::Mining) ? 0 : Count(gearSetLabels) - 1;
    for (const GearSetLabel& label : gearSetLabels) {
        if (label.gearSet == GearSet::God) label.node->SetSiblingIndex(godIndex);
    }
}

GearPage& BuildGearPage(Node& layer) {
    auto& page = kit::Area(layer, "Gear").Add<GearPage>();
    page.page = kit::TabPage(page, "Gear", Theme::Indigo, SubTabRoom);
    page.lockedSection = LockedSection(*page.page.body);
    Node& section = kit::Area(page.page.body, "Unlocked");
    page.mainSection = section;
    BuildSlots(page, section);
    BuildButtons(page, section);
    BuildSetRows(page, section);
    // The merge panel is fetched on the click and not while building, so it is first made when the
    // player asks for it.
    page.mergeButton->onClickBound.Add(page, [] { GearPanel::Instance()->MergePanel().OpenPanel(); });
    // A balance change can alter only the arrows, so the rest is left alone. A hidden page skips
    // even that, because `Open` refreshes them anyway.
    TheEvents<CurrencyEvents>().OnCurrencyCountChanged.Add(page, [&page] {
        if (page.page.IsShown()) page.HandleUpgradableArrows();
    });
    return page;
}

}  // namespace qs
