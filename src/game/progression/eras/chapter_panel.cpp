/*
 * Shows the eras of one timeline as a column of thumbnails under a strip of three timeline knobs.
 * Opening builds the view once, refills the thumbnails for the given era and lets them pop in one
 * after another. After an era is completed, a timed coroutine opens the map at that era, plays the
 * stamp and the unlocking, slides to the next timeline if needed, and hands over to the finish
 * panel. The waits are tuned by hand to the tween lengths here and in the thumbnail, so change
 * them together.
 */
#include "game/progression/eras/chapter_panel.h"

#include <fmt/format.h>

#include "engine/tween/tween.h"
#include "game/progression/eras/chapter_manager.h"
#include "game/progression/eras/chapter_panel_layout.h"
#include "game/progression/eras/chapter_thumbnail.h"
#include "game/ui/navigation/navigation_bar.h"
#include "game/ui/screens/ui_manager.h"

namespace qs {
namespace {

constexpr int PerTimeline = ChapterManager::EraCountPerTimeline;
constexpr float Stagger = 0.05f;
constexpr float SlideDistance = 10;

int TimelineCount() { return ChapterManager::CountTimelines(ChapterManager::Instance()->GetActiveChapterCount()); }

// Both positions count within one timeline, not over the whole list.
ChapterState DetermineChapterState(int position, int playedPosition) {
    if (position == playedPosition) return ChapterState::Playing;
    return position < playedPosition ? ChapterState::Passed : ChapterState::Locked;
}

}  // namespace

// Defined here because the header only declares ChapterPanelView, and the unique_ptr needs the
// full type to destroy it.
ChapterPanel::ChapterPanel() = default;
ChapterPanel::~ChapterPanel() = default;

void ChapterPanel::OpenPanel() { OpenAt(ChapterManager::Instance()->CurrentChapterIndex()); }

void ChapterPanel::OpenAt(int eraIndex) {
    // Built only once, which also keeps the close handler from being added again on later
    // openings.
    if (!view_) {
        view_ = std::make_unique<ChapterPanelView>(Instantiate(BuildChapterPanelView, node()));
        view_->page.close->onClickBound.Add(this, &ChapterPanel::ClosePanel);
    }
    timelineIndex = ChapterManager::CalculateTimelineIndex(eraIndex);
    Populate(eraIndex);
    InitTimelineIndicator();

    view_->page.Show();
    for (int i = 0; i < Count(chapterThumbnails); ++i) {
        Tween::Scale(chapterThumbnails[i], 1, 0.4f).SetEase(Ease::OutBack).SetDelay(Stagger * i);
    }
    NavigationBar::Instance()->HideNavigationBar();
}

void ChapterPanel::ClosePanel() {
    if (!view_) return;
    view_->page.Hide();
    // After an unlock sequence the bar stays hidden, since the finish panel follows.
    if (!isNavigationBarLocked) NavigationBar::Instance()->ShowNavigationBar();
}

/// The new thumbnails start at scale 0.
void ChapterPanel::Populate(int eraIndex) {
    view_->container->DestroyChildren();
    chapterThumbnails.clear();
    const ChapterManager& chapters = *ChapterManager::Instance();
    const int first = timelineIndex * PerTimeline;
    // The last timeline may be short: with 12 eras and 5 to a timeline, the third starts at 10 and
    // gets 2 thumbnails.
    for (int position = 0; position < std::min(PerTimeline, chapters.GetActiveChapterCount() - first); ++position) {
        ChapterThumbnail& thumbnail =
            Instantiate(BuildChapterThumbnail, *view_->container, *chapters.GetChapterData(first + position), position);
        thumbnail.SetState(DetermineChapterState(position, eraIndex % PerTimeline));
        thumbnail.node().SetScale(0);
        chapterThumbnails.push_back(thumbnail);
    }
}

void ChapterPanel::InitTimelineIndicator() {
    for (int i = 0; i < Count(view_->timelines); ++i) {
        // The three knobs stand for the timelines before, at and after the shown one. On the first
        // timeline the left knob would be -1 and is hidden.
        const int timeline = timelineIndex - 1 + i;
        view_->timelines[i].knob->SetActive(timeline == timelineIndex || (timeline >= 0 && timeline < TimelineCount()));
        view_->timelines[i].text->SetText(fmt::format("Timeline {}", timeline + 1));
    }
}

void ChapterPanel::PlayUnlockChapterAnimation(int unlockedChapterIndex) {
    StartRoutine(PlayUnlockSequence(unlockedChapterIndex));
}

Task ChapterPanel::PlayUnlockSequence(int unlockedChapterIndex) {
    const int eraCount = ChapterManager::Instance()->GetActiveChapterCount();
    if (eraCount > 0) {
        // Adding the count keeps the remainder from going negative: with 10 eras, unlocking 0
        // means that 9 was completed.
        const int completed = (unlockedChapterIndex + eraCount - 1) % eraCount;
        isNavigationBarLocked = true;
        OpenAt(completed);
        // Keeps the player from closing the map in the middle of the sequence.
        view_->page.close->node().SetActive(false);
        // Lets the pop-in finish: the thumbnail at position 4 starts after 0.2 seconds and takes
        // 0.4.
        co_await Seconds(0.6f);

        chapterThumbnails.at(completed % PerTimeline)->PlayCompleteAnimation();
        view_->confetti->Play();
        // Position 0 means that the new era opens another timeline, or that the list has wrapped,
        // so its thumbnail is not on show yet.
        if (const int position = unlockedChapterIndex % PerTimeline; position > 0) {
            chapterThumbnails.at(position)->PlayUnlockAnimation();
            co_await Seconds(1.2f);
        } else {
            co_await Seconds(1);
            StartRoutine(YieldNewEraThumbnails());
            co_await Seconds(2.4f);
        }
        ClosePanel();
    }
    // Also reached without eras, so the finish panel opens in any case.
    UIManager::Instance()->OpenLevelFinishPanel(0, true);
}

/// The finished timeline leaves and the next, if there is one, comes in.
Task ChapterPanel::YieldNewEraThumbnails() {
    for (int i = 0; i < Count(chapterThumbnails); ++i) {
        Tween::LocalMoveX(chapterThumbnails[i], -SlideDistance, 0.5f).SetEase(Ease::InBack).SetDelay(Stagger * i);
        Tween::Scale(chapterThumbnails[i], 0, 0.5f).SetEase(Ease::InBack).SetDelay(Stagger * i);
    }
    // After the last timeline nothing comes in, and the map stays empty until it closes.
    if (timelineIndex + 1 >= TimelineCount()) co_return;
    ++timelineIndex;
    InitTimelineIndicator();
    // Populate destroys the old thumbnails, so they must be gone first: position 4 leaves after
    // 0.2 + 0.5 = 0.7 seconds.
    co_await Seconds(0.75f);

    Populate(ChapterManager::Instance()->CurrentChapterIndex());
    for (int i = 0; i < Count(chapterThumbnails); ++i) {
        Node& thumbnail = chapterThumbnails[i]->node();
        thumbnail.SetLocalPosition(thumbnail.LocalPosition() + Axis::Right * SlideDistance);
        Tween::LocalMoveX(thumbnail, 0, 0.5f).SetEase(Ease::OutBack).SetDelay(0.3f + Stagger * i);
        Tween::Scale(thumbnail, 1, 0.5f).SetEase(Ease::OutBack).SetDelay(0.3f + Stagger * i);
    }
    // There is at least one thumbnail, because the check above made sure that this timeline
    // exists.
    chapterThumbnails.front()->PlayUnlockAnimation();
}

}  // namespace qs
