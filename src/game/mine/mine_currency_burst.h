#pragma once

#include "engine/scene/node.h"
#include "engine/ui/sprite.h"
#include "game/mine/mine_rules.h"

namespace qs {

class MineGridManager;

/// Tokens that fly from a destroyed cell to the counter of what it pays, which is paid as they set off.
class UICurrencyBurst final : public Component {
public:
    CurrencyBurstSettings settings;
    /// The node the tokens fly in.
    Ref<Node> fxRoot;
    /// Where tool tokens fly; ore flies to the top bar.
    Ref<Node> targetDynamite, targetDrill, targetPickaxe;

    void PlayFromRect(GridType sourceType, Vec3 from, int amount);
    void Award(TokenKind kind, int amount) const;

private:
    Ref<Node> TryGetTarget(TokenKind kind) const;
};

Sprite SpriteOf(TokenKind kind);

}  // namespace qs
