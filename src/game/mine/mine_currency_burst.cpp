/*
 * Pays for a destroyed cell and shows the payment as tokens that fly to a counter. PlayFromRect
 * turns the cell's type into a token kind, pays through Award, which hands the amount to the grid
 * manager, and then launches one sequence per token. The payment comes before the checks on the
 * display, so a missing or hidden target costs only the animation.
 */
#include "game/mine/mine_currency_burst.h"

#include "engine/base/random.h"
#include "engine/tween/tween.h"
#include "game/core/currency/currency_type.h"
#include "game/mine/mine_grid_manager.h"
#include "game/ui/currency/ui_collectable.h"
#include "game/ui/kit/kit.h"

namespace qs {

Sprite SpriteOf(TokenKind kind) {
    switch (kind) {
        case TokenKind::Coal: return "coal";
        case TokenKind::Ruby: return "ruby";
        case TokenKind::Gem: return "gems";
        case TokenKind::Dynamite: return "dynamite";
        case TokenKind::Drill: return "drill";
        case TokenKind::Pickaxe: return "pickaxe";
    }
    return {};
}

Ref<Node> UICurrencyBurst::TryGetTarget(TokenKind kind) const {
    // Only the ore kinds need the top bar; the tool kinds return their own targets even when it
    // does not exist.
    const auto bar = UICollectable::Instance();
    switch (kind) {
        case TokenKind::Coal: return bar ? bar->GetUIRectTransform(CurrencyType::Coal) : Ref<Node>();
        case TokenKind::Ruby: return bar ? bar->GetUIRectTransform(CurrencyType::Ruby) : Ref<Node>();
        case TokenKind::Gem: return bar ? bar->GetUIRectTransform(CurrencyType::Gems) : Ref<Node>();
        case TokenKind::Dynamite: return targetDynamite;
        case TokenKind::Drill: return targetDrill;
        case TokenKind::Pickaxe: return targetPickaxe;
    }
    return {};
}

void UICurrencyBurst::Award(TokenKind kind, int amount) const {
    const auto manager = MineGridManager::Instance();
    if (!manager) return;
    switch (kind) {
        case TokenKind::Coal: return manager->AwardCoal_Void(amount);
        case TokenKind::Ruby: return manager->AwardRuby_Void(amount);
        case TokenKind::Gem: return manager->AwardGem_Void(amount);
        case TokenKind::Dynamite: return manager->AwardDynamite_Void(amount);
        case TokenKind::Drill: return manager->AwardDrill_Void(amount);
        case TokenKind::Pickaxe: return manager->AwardPickaxe_Void(amount);
    }
}

void UICurrencyBurst::PlayFromRect(GridType sourceType, Vec3 from, int amount) {
    const auto kind = ResolveBurstKind(sourceType, settings);
    amount = std::max(amount, 0);
    if (!kind || amount == 0) return;
    // A cell that is gone pays what it rolled in the same frame, which stores the cell too: a quit while the tokens
    // fly must neither lose the payout nor leave it to be paid again. The tokens only show it.
    if (settings.awardOnArrive) Award(kind->kind, amount);
    const Ref<Node> target = TryGetTarget(kind->kind);
    const int count = BurstTokenCount(amount, *kind, settings);
    if (!fxRoot || !target || !target->IsActive() || count <= 0) return;
    // Read once, so the whole burst flies to where the target stood at launch, even if it moves
    // meanwhile.
    const Vec3 to = target->Position();
    for (int index = 0; index < count; ++index) {
        Image& token = kit::Icon(*fxRoot, SpriteOf(kind->kind), At::Size(64, 64));
        Vec3 start = from + Vec3(0, 80, 0);
        // One or two tokens start at the same point above the cell; from three on they scatter
        // within spawnRadius.
        if (count >= 3) start += Vec3(Random::InsideUnitCircle() * settings.spawnRadius, 0);
        token.node().SetPosition(start);
        token.node().SetScale(0);
        // Depends on the order of the enum: Dynamite and the kinds declared after it count as
        // tools and grow to full size, while ore gets a random smaller one.
        const bool tool = kind->kind >= TokenKind::Dynamite;
        const float scale = tool ? 1 : Random::Range(0.45f, 0.75f);
        // Each token waits for its index times perItemDelay: with 0.05, the first three set off
        // after 0, 0.05 and 0.1. The closing callback removes the token's node.
        Sequence(Ref<Object>(this))
            .AppendInterval(settings.perItemDelay * index)
            .Append(Tween::Scale(token.node(), scale, settings.scaleInDuration).SetEase(Ease::OutBack))
            .Append(Tween::Move(token.node(), to, settings.flyDuration).SetEase(Ease::InQuad))
            .AppendCallback(*this, [&node = token.node()] { node.Destroy(); });
    }
}

}  // namespace qs
