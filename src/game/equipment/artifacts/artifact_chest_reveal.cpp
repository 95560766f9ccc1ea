/*
 * Turns a list of artifact ids into cards and lets a ChestReveal play the opening. The caller sets
 * the ids and the chest, then calls StartAnimation, which picks the sprites and starts the reveal.
 * The reveal asks for its cards through the spawn and despawnAll callbacks set in the constructor,
 * and SpawnCards takes them from a pool.
 */
#include "game/equipment/artifacts/artifact_chest_reveal.h"

#include "engine/base/enum_names.h"
#include "game/ui/kit/kit.h"

namespace qs {
namespace {

constexpr Vec2 CardSize{140, 196};
constexpr int CardColumns = 4;

ArtifactContentCardItemController& BuildCard(Node& parent) {
    Image& tile = kit::Tile(parent, Theme::Grey, At::TopLeft(CardSize.x, CardSize.y));
    auto& card = tile.node().Add<ArtifactContentCardItemController>();
    card.backgroundImage = tile;
    card.rarityTMP = kit::Label(tile, "", 22, At::TopStrip(30, 8, 6, 6));
    card.iconImage = kit::Icon(tile, {}, At::Center(84, 84, 0, 4));
    card.nameTMP = kit::Label(tile, "", 20, At::BottomStrip(50, 8, 6, 6));
    card.nameTMP->wrap = true;
    return card;
}

}  // namespace

// Pooled cards can come back with another artifact's content, so everything that depends on the
// artifact is written here.
void ArtifactContentCardItemController::Init(const ArtifactItemDataSO& artifact) {
    rarityTMP->SetText(std::string(EnumName(artifact.artifactRarity)));
    nameTMP->SetText(artifact.artifactName);
    iconImage->sprite = artifact.artifactIcon;
    backgroundImage->color = ArtifactColorOf(artifact.artifactRarity);
}

ArtifactChestAnimationController& BuildArtifactChestReveal(Node& layer) {
    const ChestRevealView view = BuildChestRevealView(layer, "ArtifactReveal", CardSize, CardColumns);
    ChestReveal& reveal = view.panel.root->Add<ChestReveal>(view);
    return view.panel.root->Add<ArtifactChestAnimationController>(reveal);
}

ArtifactChestAnimationController::ArtifactChestAnimationController(ChestReveal& reveal)
    : reveal_(reveal), cards_(BuildCard, *reveal.View().contentTransform, 16) {
    m_rewardsCache.reserve(16);
    // Both callbacks capture this, so the controller has to live as long as the reveal may call
    // them; the builder puts both on the same node.
    reveal.cards = {.spawn = [this] { return SpawnCards(); }, .despawnAll = [this] { cards_.CloseAll(); }};
}

void ArtifactChestAnimationController::SetRewardsCache(const std::vector<int>& artifactIds) {
    m_rewardsCache.clear();
    for (const int id : artifactIds) {
        // Unknown ids are dropped and duplicates kept, so an artifact won twice gets two cards.
        if (Artifacts().FindArtifact(id)) m_rewardsCache.push_back(id);
    }
}

void ArtifactChestAnimationController::StartAnimation() {
    const ArtifactChestDataSO* chest = Artifacts().FindChest(_chestId);
    // If no chest matches the id, the closed and opened states share one generic sprite.
    reveal_->chestClosedSprite = chest ? chest->closedChestIcon : "chest";
    reveal_->chestOpenedSprite = chest ? chest->openedChestIcon : "chest";
    reveal_->StartAnimation();
}

std::vector<Ref<Node>> ArtifactChestAnimationController::SpawnCards() {
    std::vector<Ref<Node>> shown;
    for (const int id : m_rewardsCache) {
        const ArtifactItemDataSO* artifact = Artifacts().FindArtifact(id);
        if (!artifact) continue;
        ArtifactContentCardItemController& card = cards_.GetInstance();
        card.Init(*artifact);
        shown.push_back(card.node());
    }
    return shown;
}

}  // namespace qs
