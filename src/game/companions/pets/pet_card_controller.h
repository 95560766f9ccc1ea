#pragma once

#include "game/companions/pets/pet_rules.h"
#include "game/core/config/config_row.h"
#include "game/ui/kit/surfaces.h"

namespace qs {

class ExclamationMark;
namespace kit {
class TileButton;
}

/// One pet's card in the pets panel: its picture, level and cards.
class PetCardController : public Component {
public:
    Ref<kit::TileButton> button;
    Ref<Image> petCardBgImage;
    Ref<Image> petImage;
    Ref<Text> petNameTMP;
    Ref<Text> petLevelTMP;
    Ref<ExclamationMark> petExclamationMark;
    Ref<Node> equippedGo;
    Ref<Node> lockGo;
    Ref<kit::ProgressBar> bar;
    Color sliderFilledColor;
    Color sliderFillingColor;

    /// A pet that waits to be unlocked says so in place of its cards.
    void SetPetCardSettings(const PetData& pet, PetCardStatusType status, int petLevel, int sliderMaxValue,
                            int sliderValue);
    int GetLevel() const { return level_; }
    /// Whether it is owned and equipped.
    void SetStatus(PetCardStatusType status);

    const PetData* GetPetData() const { return petData_.Get(); }
    /// Whether the card's bar is full; nothing in the game asks yet.
    bool IsSliderMax() const;

private:
    void SetBar(int maxValue, int value);

    ConfigRow<PetData> petData_;
    int level_ = 1;
};

PetCardController& BuildPetCard(Node& parent);

inline constexpr Vec2 SummonCardSize{150, 210};

/// A pet that a summon gave, with its rarity and level.
class SummonPetCardController final : public Component {
public:
    Ref<Image> background;
    Ref<Image> icon;
    Ref<Text> nameTMP;
    Ref<Text> rarityTMP;
    Ref<Text> levelTMP;

    void Init(const PetData& pet, int level);
};

SummonPetCardController& BuildSummonPetCard(Node& parent);

}  // namespace qs
