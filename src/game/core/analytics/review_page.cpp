/*
 * Builds and shows a popup with five stars and a request for a review; it stores nothing and
 * reports no answer.
 */
#include "game/core/analytics/review_page.h"

#include "engine/scene/scene.h"
#include "game/ui/kit/kit.h"

namespace qs {

void ShowReviewPage(Node& layer) {
    const BuildScope scope;
    const kit::PanelView popup = kit::Popup(layer, "Having Fun?", Theme::Gold, {600, 500});

    Node& stars = kit::Row(popup.body, 8, At::TopStrip(96, 24));
    for (int i = 0; i < 5; ++i) kit::Icon(stars, "star", At::Size(84, 84));
    kit::Paragraph(popup.body, "If you enjoy Quillstone, please leave a review where you got it.", Theme::BodySize,
                   At::TopStrip(120, 132, 16, 16));

    Button& okay = kit::Button(popup.body, "OK", Theme::Green, At::Bottom(300, 104, 0, 20));
    // The third button is put on the popup's root, so taps beside OK and the close button dismiss
    // it too.
    for (Button* button : {&okay, static_cast<Button*>(popup.close.Get()), &popup.root->Add<Button>()}) {
        // The view is captured by value because the local one is gone by the time of a tap.
        button->onClickBound.Add(popup.root, [popup] { popup.Hide(); });
    }
    popup.Show();
}

}  // namespace qs
