/*
 * Adds up what the pets give and lists it in a popup of three sections. The static totals are
 * worked out anew at each call and store nothing, so the button's text and the popup can both ask
 * for them at any time. Equip and unequip events refresh the button's text, while the popup's
 * lines are rebuilt only when it opens. The popup itself is built at the first opening and then
 * reused.
 */
#include "game/companions/pets/pet_stats_controller.h"

#include "engine/base/enum_names.h"
#include "game/companions/pets/pet_build_manager.h"
#include "game/companions/pets/pet_cards_manager.h"
#include "game/companions/pets/pets_layout.h"
#include "game/companions/pets/pets_panel_manager.h"
#include "game/core/events/companion_events.h"
#include "game/core/events/events.h"
#include "game/core/util/texts.h"
#include "game/ui/currency/ui_collectable.h"
#include "game/ui/kit/text_sprite.h"
#include "game/ui/navigation/navigation_bar.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {
namespace {

using Extentions::ToShortString;

/// The icons of the boosts and of the build's stats.
Sprite BoostIcon(PetBoostType type) {
    // There is no default case, so that a compiler can warn when a new boost has no icon. A value
    // that matches none gets an empty sprite.
    switch (type) {
        case PetBoostType::PetDamage: return "paw";
        case PetBoostType::PetFireRate: return "fire_rate";
        case PetBoostType::PetRange: return "range";
        case PetBoostType::GlobalDamage: return "damage";
        case PetBoostType::CritDamage: return "critical";
        case PetBoostType::CritChance: return "crit_chance";
        case PetBoostType::DoubleShotChance: return "double_shot";
        case PetBoostType::MultishotChance: return "multishot";
    }
    return {};
}

Sprite BuildIcon(PetBuildType type) {
    switch (type) {
        case PetBuildType::Cooldown: return "fire_rate";
        case PetBuildType::CritChance: return "crit_chance";
        case PetBuildType::Range: return "range";
        // Named only to keep the switch complete; it shares the empty sprite below.
        case PetBuildType::None: break;
    }
    return {};
}

}  // namespace

PetStatsController::PetStatsController() = default;
PetStatsController::~PetStatsController() = default;

void PetStatsController::Init() {
    CompanionEvents& events = TheEvents<CompanionEvents>();
    events.OnPetEquipped.Add(this, [this](int, const PetData&) { SetPetStatButtonTMP(); });
    events.OnPetUnequipped.Add(this, [this](int, const PetData&) { SetPetStatButtonTMP(); });
    PetsPanelManager::Instance()->View().statsButton->onClickBound.Add(this, &PetStatsController::OpenPanel);
    // The events report only changes, so the first text has to be set here.
    SetPetStatButtonTMP();
}

void PetStatsController::SetPetStatButtonTMP() {
    PetsPanelManager::Instance()->View().statsButton->SetText("+" + ToShortString(GetTotalEquippedDamage()) + "%");
}

float PetStatsController::GetTotalEquippedDamage() {
    const Ref<PetCardsManager> cards = PetCardsManager::Instance();
    // Without the manager there are no slots to read, and the total is 0.
    if (!cards) return 0;
    float total = 0;
    for (const PetCardSlotSave& slot : cards->GetPetSaveSettings().petCardSlotSaves) {
        // A negative id marks a slot that holds no pet. A pet missing from the data adds nothing
        // either, and negative damage counts as 0: slots with 10, -5 and 20 give 30, not 25.
        if (slot.petId < 0) continue;
        if (const PetData* pet = PetCardsManager::GetPetData(slot.petId))
            total += std::max(cards->GetPetCardStats(*pet).damage, 0.f);
    }
    return total;
}

PetBoostTotals PetStatsController::GetOwnedStatsFromEquippedPets() {
    const Ref<PetCardsManager> cards = PetCardsManager::Instance();
    // Passes the data of the pets and the whole save, without picking out the equipped slots. With
    // no manager the result is a fresh set of totals.
    return cards ? OwnedBoostTotals(PetCardsManager::GetPetDatas(), cards->GetPetSaveSettings()) : PetBoostTotals{};
}

PetBuildTotals PetStatsController::GetSelectedBuildTotals() {
    const Ref<PetBuildManager> build = PetBuildManager::Instance();
    return build ? SelectedTotals(build->Build()) : PetBuildTotals{};
}

void PetStatsController::OpenPanel() {
    // The close button is bound along with the building, so that reopening doesn't add a second
    // handler.
    if (!view_) {
        view_ = std::make_unique<PetStatsView>(BuildPetStatsView(*UIManager::Instance()->panelsPanel));
        view_->popup.close->onClickBound.Add(this, &PetStatsController::Close);
    }
    Node& lines = *view_->lines;
    // The lines of the last opening go first; otherwise each opening would add its sections below
    // the old ones.
    lines.DestroyChildren();
    AddStatTitle(lines, "Equipped pets");
    const float damage = GetTotalEquippedDamage();
    // Comparing with exactly 0 works here because no slot adds less than 0, so positive and
    // negative parts can't cancel out.
    if (damage == 0) {
        AddStatLine(lines, {}, "-");
    } else {
        AddStatLine(lines, "damage", "+" + ToShortString(damage) + "% Damage");
    }

    AddStatTitle(lines, "Owned pets");
    const PetBoostTotals owned = GetOwnedStatsFromEquippedPets();
    bool any = false;
    for (const PetBoostType type : EnumValues<PetBoostType>()) {
        // The totals are indexed by the enum's numeric value, so they must have a place for each
        // of its values. The build section below does the same.
        const float value = owned[static_cast<int>(type)];
        if (value == 0) continue;
        any = true;
        AddStatLine(lines, BoostIcon(type), " +" + ToShortString(value) + "% " + std::string(EnumName(type)));
    }
    // A section without any line gets a dash, so that its title doesn't stand alone.
    if (!any) AddStatLine(lines, {}, "-");

    AddStatTitle(lines, "Build");
    // Used again for this section, so the result of the one above must be cleared.
    any = false;
    const Ref<PetBuildManager> build = PetBuildManager::Instance();
    const PetBuildTotals totals = GetSelectedBuildTotals();
    for (const PetBuildType type : EnumValues<PetBuildType>()) {
        const float value = totals[static_cast<int>(type)];
        // The check of build guards the calls on it in the loop below.
        if (value == 0 || !build) continue;
        // Described by the first selected slot of its kind.
        std::string description;
        // Stops at the first text found. If slot 0 is a selected Range, slot 1 an unselected
        // Cooldown and slot 2 a selected Cooldown, then Cooldown takes slot 2's text. A match with
        // an empty text lets the search go on, and if none is found the line shows the value
        // alone.
        for (int i = 0; i < Count(build->Build().slots) && description.empty(); ++i) {
            const auto& slot = build->Build().slots[i];
            if (build->GetSlotStatus(i) == PetBuildStatStatusType::Selected && slot.content &&
                slot.content->petBuildType == type)
                description = slot.content->contentStr;
        }
        any = true;
        AddStatLine(lines, BuildIcon(type), " +" + ToShortString(value) + "% " + description);
    }
    if (!any) AddStatLine(lines, {}, "-");

    view_->popup.Show();
    NavigationBar::Instance()->HideNavigationBar();
    UICollectable::Instance()->SetCurrencyLabels({CurrencyType::Gems, CurrencyType::PetFood},
                                                 LayoutAxisType::Horizontal);
}

void PetStatsController::Close() {
    // Closing a popup that isn't shown does nothing, so a stray call can't bring the navigation
    // bar back over another screen.
    if (!view_ || !view_->popup.IsShown()) return;
    view_->popup.Hide();
    PetsPanelManager::Instance()->ShowNavigationBar();
}

}  // namespace qs
