#include "game/ui/guidance/guidance_layout.h"

#include "engine/ui/screen.h"

#include "game/ui/guidance/dialogue_box.h"
#include "game/ui/guidance/dialogue_box_manager.h"
#include "game/ui/guidance/dialogue_manager.h"
#include "game/ui/guidance/dialogue_object.h"
#include "game/ui/guidance/dialogue_target.h"
#include "game/ui/guidance/hand_indicator_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/screens/overlay_order.h"

namespace qs {

void BuildGuidance(Node& overlayLayer) {
    overlayLayer.AddChild("Hand").Add<HandIndicatorManager>();

    const kit::PanelView overlay = kit::Overlay(overlayLayer, "Dialogue", Theme::Dimmer.WithAlpha(0.6f));
    PlaceAmongOverlays(*overlay.canvas, OverlayOrder::Dialogue);
    auto& dialogues = overlay.root->Add<DialogueManager>();
    overlay.root->Add<PointerEvents>().onDown.Add(dialogues, &DialogueManager::ProceedCurrentDialogue);

    Node& toasts = kit::Area(overlayLayer, "Toasts");
    PlaceAmongOverlays(toasts.Add<Canvas>(), OverlayOrder::Toast);
    toasts.Add<DialogueBoxManager>();
}

Image& BuildHand(Node& parent) {
    Image& hand = kit::Named(HandIndicatorManager::HandName, kit::Icon(parent, "hand", At::Size(112, 112)));
    hand.node().SetPivot({0.42f, 0.95f});
    hand.node().Add<LayoutElement>().ignoreLayout = true;
    PlaceAmongOverlays(hand.node().Add<Canvas>(), OverlayOrder::Hand);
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
    Image& arrow = *view.indicatedObjectArrow;
    Node& backing = view.indicatedObjectBacking->node();
    caption.SetActive(true);
    backing.SetActive(true);
    if (!target) {
        At::Top(200, 200, 0, -500).ApplyTo(view.indicatedObjetImage->node());
        At::TopStrip(60, -290).ApplyTo(caption);
        At::Top(56, 56).ApplyTo(arrow.node());
        arrow.sprite = "arrow_up";
        return;
    }
    // The thing shows its own picture: an arrow points at it, with the caption on the side of the screen's middle.
    // The arrow stands under the thing, unless it would hide a neighbour that a pointer must not hide (as in a column
    // of balances): then it stands beside it. Where the caption beside it would hide one too (the level's heading
    // beside the balances), the arrow points alone: the dialogue's own line names the thing.
    constexpr float ArrowSize = 48, CaptionHeight = 52, CaptionPadding = 36, Margin = 8;
    const float captionWidth = view.indicatedObjectText->PreferredSize().x + CaptionPadding;
    const Rect thing = target->Place();
    const float side = thing.Center().x < Screen::Width / 2 ? 1.0f : -1.0f;
    const auto calloutAt = [&](Vec2 arrowMiddle) {
        const float captionX = arrowMiddle.x + side * (ArrowSize / 2 + Margin / 2 + captionWidth / 2);
        const Vec2 captionMiddle(std::clamp(captionX, captionWidth / 2, Screen::Width - captionWidth / 2),
                                 arrowMiddle.y);
        const Vec2 half(captionWidth / 2, CaptionHeight / 2);
        const Rect area{glm::min(arrowMiddle - ArrowSize / 2, captionMiddle - half),
                        glm::max(arrowMiddle + ArrowSize / 2, captionMiddle + half)};
        return std::pair{captionMiddle, area};
    };
    Vec2 arrowMiddle(thing.Center().x, thing.min.y - Margin / 2 - ArrowSize / 2);
    arrow.sprite = "arrow_up";
    auto [captionMiddle, area] = calloutAt(arrowMiddle);
    if (target->AnotherIsIn(area)) {
        const float edge = side > 0 ? thing.max.x : thing.min.x;
        arrowMiddle = {edge + side * (Margin / 2 + ArrowSize / 2), thing.Center().y};
        arrow.sprite = side > 0 ? "arrow_left" : "arrow_right";
        std::tie(captionMiddle, area) = calloutAt(arrowMiddle);
        const bool captionHasRoom = !target->AnotherIsIn(area);
        caption.SetActive(captionHasRoom);
        backing.SetActive(captionHasRoom);
    }
    // The box pops up from its middle, so these are the places that it has at its full size.
    const Vec2 box(view.node().Position());
    const auto place = [&](Node& piece, Vec2 size, Vec2 middle) {
        At::Center(size.x, size.y).ApplyTo(piece);
        piece.SetAnchoredPosition(middle - box);
    };
    place(arrow.node(), Vec2(ArrowSize), arrowMiddle);
    // On a pill of its own, as it lies over whatever stands beside the thing.
    place(caption, {captionWidth, CaptionHeight}, captionMiddle);
    place(backing, {captionWidth, CaptionHeight}, captionMiddle);
}

DialogueBox& BuildDialogueBox(Node& parent) {
    // A toast lies over whatever screen is open, dark or light: its text stands on ink of its own, and a light rim
    // parts the ink from a dark screen.
    Image& pill = kit::Named("Toast", kit::Box(parent, Theme::Ink, At::Size(660, 92), Theme::Radius));
    pill.box.outline = Theme::Outline;
    pill.box.outlineColor = Theme::Paper;
    Text& text = kit::Label(pill, "", Theme::BodySize, At::Fill(20, 20, 6, 6));
    text.wrap = true;
    return pill.node().Add<DialogueBox>(text, pill.node().Add<CanvasGroup>());
}

}  // namespace qs
