/*
 * Builds the gates that stand on the road. `Furnish` gives each the same frame, collider, plane
 * and readout; the craft and coin gates then get a fill bar, and the upgrade gates get arrows,
 * labels and, if locked, a brick wall. `Furnish` has to come before the other parts, because they
 * hang on the canvases it creates. Upgrade gates are also linked to a neighbour in the same row.
 */
#include "game/run/gates/gate_layout.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "game/run/combat/damagable_layer.h"
#include "game/run/gates/coin_harvester.h"
#include "game/run/gates/craft_gate.h"
#include "game/run/gates/upgrade_gate.h"
#include "game/run/levels/road_object.h"
#include "game/run/weapons/item_box.h"
#include "game/ui/kit/kit.h"

namespace qs {
namespace {

/// The opening of the frame, in canvas units: a hundred to a world unit.
constexpr Vec2 Opening{460, 400};
constexpr float TopOfFrame = 5.5f;

/// The frame, the plane and a collider that leaves more than the player's width between two gates of a pair.
void Furnish(Gate& gate) {
    Node& node = gate.node();
    // Four units high and centred at 2, so it reaches from the ground to the height of the
    // opening.
    AddTargetCollider(node, {4.9f, 4, 0.6f}, {0, 2, 0});
    gate.frameRenderer = SpawnModel(node, "road/gate").Renderer("Frame");
    // Dividing by 200 turns the canvas height into half its height in world units: 400 gives 2,
    // which rests the lower edge on the ground.
    gate.gateCanvasTransform = Canvas::AddWorld(node, "Face", {0, Opening.y / 200, -0.4f}, Opening).node();
    gate.readout = Canvas::AddWorld(node, "Readout", {0, 2.7f, -1.3f}, {440, 280});

    // Whatever its colour, the crowd and the road behind it stay in sight.
    gate.planeImage = kit::Box(gate.gateCanvasTransform, Color::White);
    // The group is on the plane's own node, so the fill bar and the labels, which hang elsewhere,
    // keep their full strength.
    gate.planeImage->node().Add<CanvasGroup>().alpha = 0.6f;
}

void FurnishWithBar(FillingGate& gate) {
    Furnish(gate);
    gate.fillImage = kit::Box(gate.gateCanvasTransform, Theme::Yellow.WithAlpha(0.85f));
    gate.fillImage->fillMethod = FillMethod::FromBottom;
    gate.fillImage->fillAmount = 0;
}

/// Over the beam above the opening. It is on the readout, which the gate's own damage numbers never cover.
constexpr float HeaderGap = -128;

Text& Header(Gate& gate, std::string text) {
    return kit::Label(gate.readout, std::move(text), 112, At::Top(520, 140, 0, HeaderGap));
}

/// Chevrons that climb the plane.
Node& BuildArrows(Node& face) {
    Node& arrows = kit::Area(face, "Arrows");
    for (const float x : {-165.f, 165.f}) {
        Image& arrow = kit::Icon(arrows, "arrow_up", At::Center(110, 110, x, -140));
        arrow.color.a = 0.55f;
        // The move is to 140 and not by 140: each chevron climbs from -140 to 140, at a constant
        // speed, and then starts over.
        Tween::AnchoredMoveY(arrow, 140, 1.1f).SetEase(Ease::Linear).SetLoops(Forever);
    }
    return arrows;
}

/// The last bricks are the top ones, which fall first.
void BuildLock(Node& wall) {
    constexpr int Columns = 4;
    constexpr int Rows = 4;
    for (int i = 0; i < Columns * Rows; ++i) {
        const int row = i / Columns;
        // Subtracting 1.5 centres the four columns, at -1.71, -0.57, 0.57 and 1.71. Brick 6 is in
        // row 1, column 2, and so stands at x 0.57 and height 1.5. Bricks are 0.06 smaller than
        // their spacing both ways, which leaves the joints.
        const Vec3 place((i % Columns - 1.5f) * 1.14f, 0.5f + row, -0.3f);
        // Gives four shades, from 0 to 1 in thirds. Going up a row moves the shade on by one step,
        // so bricks directly above each other differ.
        const Color shade = Lerp(Color::Hex(0xa9adc2), Color::Hex(0x7f839c), (i * 5 + row) % 4 / 3.f);
        AddShape(wall, Shape::Box, shade, place, {1.08f, 0.94f, 0.6f});
    }
}

UpgradeGateView BuildUpgradeView(Gate& gate, bool isLocked) {
    UpgradeGateView view;
    Node& elements = kit::Area(gate.gateCanvasTransform, "Elements");
    // Whatever is done to this group reaches the arrows and the increment badge; the header and
    // the value are on the readout, outside it.
    view.gateElementsGroup = elements.Add<CanvasGroup>();
    view.arrows = BuildArrows(elements);
    view.typeText = Header(gate, "");
    view.gateValueText = kit::Label(gate.readout, "", 220, At::Fill());
    view.valueIncrementerText =
        kit::Label(kit::Box(elements, Theme::Paper, At::Bottom(210, 104, 0, 12), Image::Round), "", 92, At::Fill());

    view.unlockValueText = AddWorldText(gate.node(), "", {0, 2.3f, -1.4f}, 2);
    view.unlockValueText->node().SetSize({4.4f, 0});
    // Made for unlocked gates too, where it simply stays without bricks.
    view.wallPiecesParrent = gate.node().AddChild("Lock");
    if (!isLocked) return view;

    BuildLock(*view.wallPiecesParrent);
    // Its parent is a text placed in the world, so these sizes are world units and not canvas
    // units.
    kit::Icon(view.unlockValueText, "lock", At::Center(1.7f, 1.7f, 0, 2.4f));
    return view;
}

void PairWithNeighbour(UpgradeGate& gate) {
    for (const Ref<Node>& sibling : gate.node().Parent()->Children()) {
        auto* other = sibling->Get<UpgradeGate>();
        // The z values must be exactly equal, so both gates of a pair need the same position along
        // the road, set before they are built.
        if (!other || other == &gate || sibling->LocalPosition().z != gate.node().LocalPosition().z) continue;
        // The first gate of a pair finds no partner when it is built. The second finds the first
        // and sets the link in both directions.
        gate.pairGate = other;
        other->pairGate = gate;
    }
}

void BuildUpgradeGate(Node& node, const RoadObject& object, GateType type) {
    auto& gate = node.Add<UpgradeGate>();
    gate.gateType = type;
    gate.value = object.value;
    // A `perHit` of 0 selects `Damage`; any other value, negative ones included, selects
    // `Incrementor`.
    gate.incrementType = object.perHit != 0 ? IncrementType::Incrementor : IncrementType::Damage;
    gate.incrementerValue = object.perHit;
    gate.unlockValue = object.lock;
    gate.isValueHidden = gate.isTypeHidden = object.hidden;
    Furnish(gate);
    gate.view = BuildUpgradeView(gate, object.lock > 0);
    PairWithNeighbour(gate);
}

}  // namespace

void BuildCraftGate(Node& node, const RoadObject& /*object*/) {
    auto& gate = node.Add<CraftGate>();
    FurnishWithBar(gate);
    Text& header = Header(gate, "Craft");
    // Narrows the header from 520 to 340 and shifts it 70 to the right, which makes room for the
    // icon on its left.
    At::Top(340, 140, 70, HeaderGap).ApplyTo(header.node());
    kit::Icon(header, "🔨", At::Left(130, 130, -130));
    gate.gateItemBox = BuildItemBox(gate.readout->node());
    gate.gateItemBox->node().SetScale(2.4f);
    // The crafted row stands at height 5.5 + 0.8 = 6.3, clear of the frame.
    gate.itemsParent = Canvas::AddWorld(node, "Crafted", {0, TopOfFrame + 0.8f, -0.4f}, {}, 1).node();
}

void BuildCoinHarvester(Node& node, const RoadObject& /*object*/) {
    auto& gate = node.Add<CoinHarvester>();
    FurnishWithBar(gate);
    // Both labels begin empty; `CoinHarvester::Start` fills them through `ShowLevel` and
    // `ShowTotal`.
    gate.coinsPerFillText = Header(gate, "");
    gate.totalCoinsText = kit::Label(gate.readout, "", 190, At::Fill());
}

void BuildFireRateGate(Node& node, const RoadObject& object) { BuildUpgradeGate(node, object, GateType::FireRate); }

void BuildRangeGate(Node& node, const RoadObject& object) { BuildUpgradeGate(node, object, GateType::Range); }

}  // namespace qs
