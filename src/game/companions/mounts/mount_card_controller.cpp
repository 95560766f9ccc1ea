/*
 * Builds and fills the card for one mount. `BuildMountCard` creates the parts and puts them in the
 * controller's fields; `Init` then writes to them without testing for null, so it has to follow
 * the build. The level is read once in `Init` and does not follow later changes unless
 * `SetMountLevelTMP` is called.
 */
#include "game/companions/mounts/mount_card_controller.h"

#include <fmt/format.h>

#include "engine/base/enum_names.h"
#include "game/companions/mounts/mount_rules.h"
#include "game/companions/mounts/mount_save_load.h"
#include "game/ui/kit/kit.h"
#include "game/ui/widgets/rarity_look.h"

namespace qs {

void MountCardController::Init(const MountDataSO& mountData) {
    mountRarityTMP->SetText(std::string(EnumName(mountData.mountRarity)));
    mountCardBgImage->color = RarityLookOf(RarityLevel(mountData.mountRarity)).frame;
    mountNameTMP->SetText(mountData.mountName);
    const Ref<MountSaveLoad> mounts = MountSaveLoad::Instance();
    // With no store the level passed on is 0.
    SetMountLevelTMP(EffectiveMountLevel(mounts ? mounts->data.GetMountLevel(mountData.mountId) : 0));
    mountImage->sprite = mountData.mountIcon;
}

void MountCardController::SetMountLevelTMP(int level) { mountLevelTMP->SetText(fmt::format("Lv {}", level)); }

MountCardController& BuildMountCard(Node& parent) {
    constexpr float Width = 150, Height = 200;
    Image& card = kit::Named("MountCard", kit::Card(parent, Theme::White, At::Size(Width, Height)));
    auto& controller = card.node().Add<MountCardController>();
    controller.mountCardBgImage = kit::Tile(card, Theme::Grey, At::TopStrip(124, 8, 8, 8));
    // Icon, rarity and level are children of the tile, so moving it moves them too, while the name
    // hangs on the card.
    controller.mountImage = kit::Icon(*controller.mountCardBgImage, "mount", At::Fill(14));
    controller.mountRarityTMP = kit::Label(*controller.mountCardBgImage, "", 20, At::TopStrip(26, 2, 4, 4));
    controller.mountLevelTMP =
        kit::Label(*controller.mountCardBgImage, "", 22, At::BottomStrip(28, 2, 4, 8), Align::Right);
    controller.mountNameTMP = kit::InkLabel(card, "", 24, At::BottomStrip(56, 8, 6, 6));
    return controller;
}

}  // namespace qs
