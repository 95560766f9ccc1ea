#include "game/ui/guidance/guidance_layout.h"

#include "engine/ui/screen.h"

#include "game/ui/guidance/dialogue_box.h"
#include "game/ui/guidance/dialogue_box_manager.h"
#include "game/ui/guidance/dialogue_manager.h"
#include "game/ui/guidance/dialogue_object.h"
#include "game/ui/guidance/dialogue_target.h"
#include "game/ui/guidance/hand_indicator_manager.h"
#include "game/ui/kit/kit.h"

namespace qs {
namespace {

// Above whatever features put on the same layer later.
constexpr int HandOrder = 90;
constexpr int DialogueOrder = 100;
constexpr int ToastOrder = 110;

}  // namespace

void BuildGuidance(Node& overlayLayer) {
    overlayLayer.AddChild("Hand").Add<HandIndicatorManager>();

    const kit::PanelView overlay = kit::Overlay(overlayLayer, "Dialogue", Theme::Dimmer.WithAlpha(0.6f));
    overlay.canvas->sortOrder = DialogueOrder;
    auto& dialogues = overlay.root->Add<DialogueManager>();
    overlay.root->Add<PointerEvents>().onDown.Add(dialogues, &DialogueManager::ProceedCurrentDialogue);

    Node& toasts = kit::Area(overlayLayer, "Toasts");
    toasts.Add<Canvas>().sortOrder = ToastOrder;
    toasts.Add<DialogueBoxManager>();
}

Image& BuildHand(Node& parent) {
    Image& hand = kit::Named(HandIndicatorManager::HandName, kit::Icon(parent, "hand", At::Size(112, 112)));
    hand.node().SetPivot({0.42f, 0.95f});
    hand.node().Add<LayoutElement>().ignoreLayout = true;
    hand.node().Add<Canvas>().sortOrder = HandOrder;
    return hand;
}

DialogueObject& BuildDialogueObject(Node& overlay) {
    Node& root = kit::Area(overlay, "DialogueObject", At::Bottom(680, 290, 0, 200));
    auto& view = root.Add<DialogueObject>();

    const At portrait = At::Top(190, 190, -220, -165);
    view.speakerImageBackground = kit::Tile(root, Theme::Indigo, portrait);
    view.speakerImageBackground->box.radius = Image::Round;
    view.speakerImage = kit::Icon(root, {}, At::Top(150, 150, -220, -152));

    Image& paper = kit::Card(root, Theme::Paper);
    paper.box.radius = 34;
    view.speakerNameText = kit::Ribbon(paper, "", Theme::Indigo, At::Top(270, 66, 0, -34));
    view.dialogueText = kit::Paragraph(paper, "", 36, At::Fill(30, 30, 42, 56));
    view.tapToContinueText = kit::Note(paper, "", 26, At::Bottom(300, 40, 0, 14));

    view.indicatedObjetImage = kit::Icon(root, {});
    view.indicatedObjectBacking = kit::Pill(root, At::Size(0, 0));
    view.indicatedObjectText = kit::Heading(root, "");
    view.indicatedObjectArrow = kit::Icon(root, "arrow_up");
    PlaceIndicatedObject(view, nullptr);
    return view;
}

void PlaceIndicatedObject(DialogueObject& view, const DialogueTarget* target) {
    Node& caption = view.indicatedObjectText->node();
    Node& arrow = view.indicatedObjectArrow->node();
    if (!target) {
        At::Top(200, 200, 0, -500).ApplyTo(view.indicatedObjetImage->node());
        At::TopStrip(60, -290).ApplyTo(caption);
        At::Top(56, 56).ApplyTo(arrow);
        return;
    }
    // The thing shows its own picture: an arrow under it, and the caption under that.
    constexpr float ArrowSize = 48, CaptionWidth = 170, CaptionHeight = 52, Margin = 8;
    const Node& thing = target->node();
    const Vec2 under = Vec2(thing.Position()) - Vec2(0, thing.Size().y * thing.WorldScale().y / 2);
    // The box pops up from its middle, so these are the places that it has at its full size.
    const Vec2 box(view.node().Position());
    const auto place = [&](Node& piece, Vec2 size, float top) {
        const float half = size.x / 2 + Margin;
        const Vec2 middle(std::clamp(under.x, half, Screen::Width - half), top - size.y / 2);
        At::Center(size.x, size.y).ApplyTo(piece);
        piece.SetAnchoredPosition(middle - box);
        return top - size.y;
    };
    // On a pill of its own, as it lies over whatever stands below the thing.
    const float captionTop = place(arrow, Vec2(ArrowSize), under.y - Margin / 2);
    place(caption, {CaptionWidth, CaptionHeight}, captionTop);
    place(view.indicatedObjectBacking->node(), {CaptionWidth, CaptionHeight}, captionTop);
}

DialogueBox& BuildDialogueBox(Node& parent) {
    Image& pill = kit::Named("Toast", kit::Box(parent, Theme::Ink.WithAlpha(0.88f), At::Size(660, 92), Theme::Radius));
    Text& text = kit::Label(pill, "", Theme::BodySize, At::Fill(20, 20, 6, 6));
    text.wrap = true;
    return pill.node().Add<DialogueBox>(text, pill.node().Add<CanvasGroup>());
}

}  // namespace qs
