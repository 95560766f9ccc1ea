#pragma once

#include "engine/scene/component.h"

namespace qs {

class Image;
struct ChapterData;

enum class ChapterState { Locked, Passed, Playing };

/// One era's card on the map.
class ChapterThumbnail : public Component {
public:
    /// Darkens the picture of every era but the one being played.
    Ref<Image> shade;
    Ref<Node> lockedIndicator;
    Ref<Node> playingIndicator;
    Ref<Node> passedIndicator;
    ChapterState currentState = ChapterState::Locked;

    void SetState(ChapterState state);
    void PlayUnlockAnimation();
    void PlayCompleteAnimation();
    /// Rattles the lock, if there is one.
    void HandleOnClick();
};

/// `position` is its place in the timeline, from the top.
ChapterThumbnail& BuildChapterThumbnail(Node& container, const ChapterData& era, int position);

}  // namespace qs
