/*
 * Builds and fills two kinds of pet tile: the card on the pets page and the card of a pet that a
 * summon gave. Each build function creates the widgets and stores references to them in the
 * component, which the fill methods then use unchecked, so a component must be built before it is
 * filled. For a page card, one full fill sets picture, level, status and bar together, and later
 * the status alone can be set again over the level kept from that fill.
 */
#include "game/companions/pets/pet_card_controller.h"

#include <fmt/format.h>

#include "engine/base/enum_names.h"

#include "game/companions/pets/pets_panel_manager.h"
#include "game/core/game_config.h"
#include "game/core/util/texts.h"
#include "game/ui/kit/kit.h"
#include "game/ui/widgets/exclamation_mark.h"

namespace qs {
namespace {

std::string CountText(int value, int max) {
    return Extentions::ToShortString(value) + "/" + Extentions::ToShortString(max);
}

}  // namespace

void PetCardController::SetPetCardSettings(const PetData& pet, PetCardStatusType status, int petLevel,
                                           int sliderMaxValue, int sliderValue) {
    petData_ = ConfigRow<PetData>::Of(&GameConfig::petDatas, &pet);
    petCardBgImage->color = PetsPanelManager::GetPetRarityColor(pet.rarity);
    petNameTMP->SetText(pet.petName);
    petImage->sprite = pet.icon;
    // Kept before SetStatus, which prints this field in the level text; the other way round, the
    // card would show the level of the previous fill.
    level_ = petLevel;
    SetStatus(status);
    SetBar(sliderMaxValue, sliderValue);
    // SetBar leaves the label alone, so the text is chosen here, where the status is known. A
    // waiting pet still gets its bar filled and coloured from its cards.
    bar->label->SetText(status == PetCardStatusType::WaitingUnlock ? "UNLOCK" : CountText(sliderValue, sliderMaxValue));
}

bool PetCardController::IsSliderMax() const { return bar->Value() >= 1; }

// Ownership drives three things at once: the level text, the lock and the grey picture. A pet that
// is not owned has an empty level text, whatever its stored level.
void PetCardController::SetStatus(PetCardStatusType status) {
    petLevelTMP->SetText(IsOwned(status) ? fmt::format("Lv. {}", level_) : "");
    equippedGo->SetActive(status == PetCardStatusType::Equipped);
    lockGo->SetActive(!IsOwned(status));
    petImage->greyed = !IsOwned(status);
}

void PetCardController::SetBar(int maxValue, int value) {
    // A maximum of 0 skips the division. The casts keep the fraction: 3 of 4 gives 0.75, where
    // whole numbers would give 0. Cards beyond the need, such as 12 of 10, stop at 1.
    const float fill =
        maxValue == 0 ? 0 : std::clamp(static_cast<float>(value) / static_cast<float>(maxValue), 0.f, 1.f);
    bar->SetValue(fill);
    // Compared as whole numbers, so rounding in the fraction cannot affect the colour or the
    // exclamation mark.
    const bool full = value >= maxValue;
    bar->fill->color = full ? sliderFilledColor : sliderFillingColor;
    petExclamationMark->ToggleExlamation(full);
}

PetCardController& BuildPetCard(Node& parent) {
    kit::TileButton& button = kit::IconButton(parent, "", Theme::Grey, At::Size(150, 196));
    // The button's own icon is hidden because the card draws a separate, larger picture.
    button.icon->node().SetActive(false);
    auto& card = button.node().Add<PetCardController>();
    card.button = button;
    card.petCardBgImage = button.image;
    // The picture takes what a tall screen adds to the card's height.
    card.petImage = kit::Icon(button, "", At::Fill(10, 10, 10, 90));
    card.petNameTMP = kit::Label(button, "", 24, At::BottomStrip(30, 58, 6, 6));
    card.petLevelTMP = kit::Label(button, "", 22, At::TopLeft(70, 28, 8, 6), Align::Left);
    card.lockGo = kit::Icon(button, "lock", At::TopLeft(36, 36, 6, 6)).node();
    card.equippedGo = kit::Icon(button, "check", At::TopLeft(40, 40, 6, 40)).node();
    card.bar = kit::Bar(button, Theme::Green, At::BottomStrip(32, 10, 10, 10));
    // SetBar picks between these two colours, so they have to be in place before the card is first
    // filled.
    card.sliderFilledColor = Theme::Green;
    card.sliderFillingColor = Theme::Blue;
    card.petExclamationMark = kit::Badge(button);
    return card;
}

void SummonPetCardController::Init(const PetData& pet, int level) {
    background->color = PetsPanelManager::GetPetRarityColor(pet.rarity);
    icon->sprite = pet.icon;
    nameTMP->SetText(pet.petName);
    rarityTMP->SetText(std::string(EnumName(pet.rarity)));
    levelTMP->SetText(fmt::format("Lv. {}", level));
}

SummonPetCardController& BuildSummonPetCard(Node& parent) {
    Image& tile = kit::Card(parent, Theme::Grey, At::TopLeft(SummonCardSize.x, SummonCardSize.y));
    auto& card = tile.node().Add<SummonPetCardController>();
    card.background = tile;
    card.icon = kit::Icon(tile, "", At::Top(96, 96, 0, 40));
    card.nameTMP = kit::Label(tile, "", 24, At::BottomStrip(30, 40, 6, 6));
    card.rarityTMP = kit::Label(tile, "", 22, At::TopStrip(28, 8, 6, 6));
    card.levelTMP = kit::Label(tile, "", 22, At::BottomStrip(28, 8, 6, 6));
    return card;
}

}  // namespace qs
