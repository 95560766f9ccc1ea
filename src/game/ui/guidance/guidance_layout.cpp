#include "game/ui/guidance/guidance_layout.h"

#include "game/ui/guidance/dialogue_box.h"
#include "game/ui/guidance/dialogue_box_manager.h"
#include "game/ui/guidance/dialogue_manager.h"
#include "game/ui/guidance/dialogue_object.h"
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

    view.indicatedObjetImage = kit::Icon(root, {}, At::Top(200, 200, 0, -500));
    view.indicatedObjectText = kit::Heading(root, "", At::TopStrip(60, -290));
    return view;
}

DialogueBox& BuildDialogueBox(Node& parent) {
    Image& pill = kit::Named("Toast", kit::Box(parent, Theme::Ink.WithAlpha(0.88f), At::Size(660, 92), Theme::Radius));
    Text& text = kit::Label(pill, "", Theme::BodySize, At::Fill(20, 20, 6, 6));
    text.wrap = true;
    return pill.node().Add<DialogueBox>(text, pill.node().Add<CanvasGroup>());
}

}  // namespace qs
