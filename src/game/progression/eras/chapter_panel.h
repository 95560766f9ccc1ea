#pragma once

#include <memory>
#include <vector>

#include "game/core/mono_singleton.h"

namespace qs {

class ChapterThumbnail;
struct ChapterPanelView;

/// The era map: one timeline at a time. Its contents are built when it first opens.
class ChapterPanel : public MonoSingleton<ChapterPanel> {
public:
    ChapterPanel();
    ~ChapterPanel() override;

    /// In era order.
    std::vector<Ref<ChapterThumbnail>> chapterThumbnails;
    int timelineIndex = 0;

    void OpenPanel();
    void ClosePanel();
    /// Stamps the completed era and unlocks the new one, then opens the finish panel.
    void PlayUnlockChapterAnimation(int unlockedChapterIndex);

private:
    /// Opens the map as it looks while that era is being played.
    void OpenAt(int eraIndex);
    void Populate(int eraIndex);
    void InitTimelineIndicator();
    Task PlayUnlockSequence(int unlockedChapterIndex);
    Task YieldNewEraThumbnails();

    std::unique_ptr<ChapterPanelView> view_;
    bool isNavigationBarLocked = false;
};

}  // namespace qs
