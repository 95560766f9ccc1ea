/*
 * Keeps one raid's card on the hub up to date and opens the raid when it is tapped. Init reads
 * level, tickets and lock state afresh, so it has to be called again after any of them changes;
 * SetTickets renews the ticket count alone.
 */
#include "game/race/raids/raid_label.h"

#include "engine/ui/text.h"
#include "game/ads/ad_manager.h"
#include "game/progression/eras/chapter_manager.h"
#include "game/race/raids/raid_difficulty_selection_panel.h"
#include "game/race/raids/raids_panel.h"
#include "game/ui/guidance/dialogue_box_manager.h"
#include "game/ui/widgets/exclamation_mark.h"

namespace qs {

// The index counts eras across all timelines from 0. If a timeline had 6 eras, index 13 would give
// 13 / 6 + 1 = 3 and 13 % 6 + 1 = 2, so "Timeline 3, Era 2".
std::string UnlockText(int eraIndex) {
    const int perTimeline = ChapterManager::GetEraCountPerTimeline();
    return fmt::format("Unlocks at:\nTimeline {}, Era {}", eraIndex / perTimeline + 1, eraIndex % perTimeline + 1);
}

void RaidLabel::Init() {
    const RaidsPanel& raids = *RaidsPanel::Instance();
    raidDifficultyText->SetText(std::to_string(SaturatingAdd(raids.GetRaidDifficultyLevel(raidData.raidType), 1)));
    SetTickets();

    const bool isUnlocked = IsRaidUnlocked(raidData);
    lockedSection->SetActive(!isUnlocked);
    unlockedSection->SetActive(isUnlocked);
    lockedText->SetText(isUnlocked ? "" : UnlockText(raidData.unlockedEraIndex));
    // A raid without tickets still earns its mark while an ad can bring one.
    const bool canEnter = raids.GetRaidTickets(raidData.raidType) > 0 ||
                          AdManager::Instance()->GetRemainingAdCount(raidData.refillAdType) > 0;
    exclamationMark->ToggleExlamation(isUnlocked && canEnter);
}

void RaidLabel::SetTickets() {
    const int tickets = RaidsPanel::Instance()->GetRaidTickets(raidData.raidType);
    remainingTicketsText->SetText(fmt::format("{}{}", raidData.ticketSpriteTag, tickets));
}

void RaidLabel::HandleOnButtonClick() {
    if (!IsRaidUnlocked(raidData)) return Toast("This raid is not available yet");
    RaidDifficultySelectionPanel::Instance()->OpenPanel(raidData);
}

}  // namespace qs
