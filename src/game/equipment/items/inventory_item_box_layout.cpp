/*
 * Builds an item box in code, with nearly every measure taken as a share of one side length. The
 * builder at the end creates the node and its component, and the layout step then adds the parts
 * and stores references to them for the component's other methods. It must run once for each box
 * and before those references are used.
 */
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/equipment/items/inventory_item_box.h"

namespace qs {
namespace {

constexpr float SmallestFont = 20;

Node& AddPart(Node& box, std::string name, Vec2 position, Vec2 size) {
    Node& part = box.AddChild(std::move(name), {position, 0});
    part.SetSize(size);
    return part;
}

// The shade spans the whole box and takes the background's corner radius. It starts inactive,
// which hides the check inside it too.
Node& BuildCheckMark(Node& box, float size, float radius) {
    Node& cover = AddPart(box, "CheckMark", {}, Vec2(size));
    Image& shade = cover.Add<Image>();
    shade.color = InkColor.WithAlpha(0.55f);
    shade.box.radius = radius;
    Image& check = AddPart(cover, "Check", {}, Vec2(size * 0.6f)).Add<Image>();
    check.sprite = "check";
    check.color = Color::Hex(0x3ccb4e);
    cover.SetActive(false);
    return cover;
}

}  // namespace

void InventoryItemBox::BuildLayout(float size) {
    Node& box = node();
    box.SetSize(Vec2(size));
    canvasGroup = box.Add<CanvasGroup>();

    rarityBackground = box.Add<Image>();
    rarityBackground->box = {.radius = size * 0.2f, .outline = 4, .highlight = 0.3f, .lip = size * 0.06f};
    rarityBackground->raycastTarget = true;
    box.Add<Button>().onClickBound.Add(this, &InventoryItemBox::OnItemClicked);

    // The glow keeps an icon readable on a background of its own colour.
    Image& glow = AddPart(box, "Glow", {0, size * 0.06f}, Vec2(size * 0.72f)).Add<Image>();
    glow.color = Color::White.WithAlpha(0.5f);
    glow.box = {.radius = Image::Round, .softness = size * 0.2f};
    itemImage = AddPart(box, "Icon", {0, size * 0.07f}, Vec2(size * 0.64f)).Add<Image>();
    itemImage->pictureOnly = true;

    quantityText = AddPart(box, "Quantity", {0, -size * 0.3f}, {size * 0.92f, 0}).Add<Text>();
    // A box of 92 gets a font of 24.84; below a side of about 74 the floor of 20 takes over.
    quantityText->fontSize = std::max(SmallestFont, size * 0.27f);

    // Comes after the background, whose radius it reads: 18.4 for a box of 92.
    checkMarkGo = BuildCheckMark(box, size, rarityBackground->box.radius);
}

InventoryItemBox& BuildInventoryItemBox(Node& parent, float size) {
    auto& box = parent.AddChild("InventoryItemBox").Add<InventoryItemBox>();
    box.BuildLayout(size);
    return box;
}

}  // namespace qs
