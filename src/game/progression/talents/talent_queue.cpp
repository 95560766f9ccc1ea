/*
 * Draws the card of one research queue and answers taps on it. The builder lays three sections
 * into the card, and InitQueue picks the one to show from the manager's state, which is read
 * afresh on each call; the card itself keeps only its index. The countdown has its own update, so
 * that it can run without a full rebuild.
 */
#include "game/progression/talents/talent_queue.h"

#include <fmt/format.h>

#include "game/progression/talents/talent_label.h"
#include "game/progression/talents/talent_manager.h"
#include "game/progression/talents/talent_research_confirmation_panel.h"
#include "game/shop/popups/popup_offer_manager.h"
#include "game/ui/guidance/dialogue_box_manager.h"
#include "game/ui/kit/kit.h"

namespace qs {
namespace {

constexpr float TextLeft = 128;

// Makes the look shared by the free and the locked state; their texts are fixed here, so InitQueue
// only has to switch them on or off.
Node& IdleSection(Image& card, Color color, Sprite icon, std::string title, std::string note) {
    Image& section = kit::Card(card, color);
    kit::Icon(section, std::move(icon), At::Left(72, 72, 30));
    kit::InkLabel(section, std::move(title), 30, At::Strip(38, 18, TextLeft, 12), Align::Left);
    kit::Note(section, std::move(note), 24, At::Strip(32, -18, TextLeft, 12), Align::Left);
    return section.node();
}

}  // namespace

void TalentQueue::InitQueue() {
    TalentManager& talents = *TalentManager::Instance();
    const bool isUsable = talents.IsQueueUsable(queueIndex);
    const TalentData* talent = talents.GetQueuedTalent(queueIndex);
    // Exactly one section ends up active: GetQueuedTalent gives null for a locked queue, so a
    // talent implies a usable one.
    lockedSection->SetActive(!isUsable);
    availableSection->SetActive(isUsable && !talent);
    activeSection->SetActive(talent != nullptr);
    if (!talent) return;
    talentNameText->SetText(talent->talentName);
    talentLabel->Init(*talent);
    UpdateRemainingTimeText();
}

// Touches the text alone. Going through InitQueue for each second would restart the fill animation
// of the medallion. Once the queue has emptied, the old text stays until InitQueue hides the
// section.
void TalentQueue::UpdateRemainingTimeText() {
    TalentManager& talents = *TalentManager::Instance();
    const TalentData* talent = talents.GetQueuedTalent(queueIndex);
    if (talent) remainingTimeText->SetText(TalentTimeText(talents.GetRemainingSeconds(*talent)));
}

// A locked queue leads to the offer and a running one to its talent's panel; a tap on a free queue
// does nothing.
void TalentQueue::HandleOnClick() {
    TalentManager& talents = *TalentManager::Instance();
    if (!talents.IsQueueUsable(queueIndex)) return OfferSecondTalentQueue();
    if (const TalentData* talent = talents.GetQueuedTalent(queueIndex)) talents.ConfirmationPanel().OpenPanel(*talent);
}

TalentQueue& BuildTalentQueue(Node& parent, int queueIndex, At at) {
    // The index counts from 0 and the node's name from 1, so index 1 is named Queue2.
    Image& card = kit::Named(fmt::format("Queue{}", queueIndex + 1), kit::Card(parent, Theme::White, at));
    auto& queue = card.node().Add<TalentQueue>();
    queue.queueIndex = queueIndex;
    queue.button = kit::Tappable(card);
    queue.button->onClickBound.Add(queue, &TalentQueue::HandleOnClick);
    queue.availableSection = IdleSection(card, Theme::Paper, "🔬", "Available", "Pick a talent");
    queue.lockedSection = IdleSection(card, Theme::Faded, "lock", "Second queue", "With the Mine Card");

    Node& active = kit::Area(card, "Active");
    queue.activeSection = active;
    queue.talentLabel = BuildTalentLabel(active, At::Left(100, 100, 14, 4));
    queue.talentNameText = kit::InkLabel(active, "", 30, At::Strip(38, 24, TextLeft, 12));
    queue.remainingTimeText =
        kit::Label(kit::Pill(active, At::Strip(44, -22, TextLeft, 14)), "", 28, At::Fill(8, 8, 0, 0));
    return queue;
}

void OfferSecondTalentQueue() {
    // The toast is the fallback for when the popup manager returns false, so that the tap still
    // gets an answer.
    if (PopupOfferManager::Instance()->AddPopupToQueue(PopupOfferType::TalentQueueUnlockPopup)) return;
    Toast("A second research needs the Mine Card");
}

}  // namespace qs
