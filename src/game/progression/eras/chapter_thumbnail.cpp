/*
 * Builds one era's card on the map and switches it between locked, playing and passed. A dark
 * shade and three indicators carry the state, and SetState sets them all at once. The two
 * animations first set a state as their starting point and then tween away from it. The builder
 * sets no state, so its caller has to.
 */
#include "game/progression/eras/chapter_thumbnail.h"

#include "engine/tween/tween.h"
#include "game/progression/eras/era_picture.h"
#include "game/run/levels/chapter_data.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/kit/kit.h"

namespace qs {
namespace {

constexpr float ShadeAlpha = 0.75f;
constexpr float LockShakeSeconds = 0.7f;

}  // namespace

void ChapterThumbnail::SetState(ChapterState state) {
    currentState = state;
    shade->color.a = state == ChapterState::Playing ? 0 : ShadeAlpha;
    lockedIndicator->SetActive(state == ChapterState::Locked);
    playingIndicator->SetActive(state == ChapterState::Playing);
    passedIndicator->SetActive(state == ChapterState::Passed);
}

void ChapterThumbnail::HandleOnClick() {
    if (currentState != ChapterState::Locked) return;
    // Ends a shake still under way, so that quick taps do not start the next one from a tilted
    // lock.
    Tween::CompleteAll(lockedIndicator);
    Tween::ShakeRotation(lockedIndicator, {0, 0, 40}, 0.4f, 35);
}

void ChapterThumbnail::PlayUnlockAnimation() {
    // Puts lock and shade back even if the card was already set to playing, as happens when a new
    // timeline comes in.
    SetState(ChapterState::Locked);
    // Set ahead of the visuals, so that a tap during the animation is ignored instead of cutting
    // the lock's tweens short.
    currentState = ChapterState::Playing;
    // The lock shakes for 0.7 seconds, then jumps off while the shade fades, 1.2 seconds in all.
    // The punch goes to the picture and not to the card, whose scale the panel may be tweening at
    // the same time.
    Sequence(this)
        .Append(Tween::ShakePosition(lockedIndicator, {35, 35, 0}, LockShakeSeconds, 120))
        .Append(Tween::LocalJump(lockedIndicator, lockedIndicator->LocalPosition() + Vec3(250, 0, 0), 50, 1, 0.3f))
        .Join(Tween::Scale(lockedIndicator, 0, 0.3f).SetEase(Ease::InBack))
        .Join(Tween::Fade(shade, 0, 0.5f))
        .Join(Tween::PunchScale(shade->node().Parent(), 0.2f, 0.5f))
        .InsertCallback(LockShakeSeconds, this, [this] {
            playingIndicator->SetActive(true);
            PlaySound(Sound::GateSuccess);
        });
}

void ChapterThumbnail::PlayCompleteAnimation() {
    SetState(ChapterState::Passed);
    passedIndicator->SetScale(2);
    Tween::Scale(passedIndicator, 1, 0.5f).SetEase(Ease::InBounce);
    // SetState has just darkened the card; starting again from clear makes the fade visible.
    shade->color.a = 0;
    Tween::Fade(shade, ShadeAlpha, 0.5f);
}

ChapterThumbnail& BuildChapterThumbnail(Node& container, const ChapterData& era, int position) {
    constexpr float Height = 168, Pitch = 190, MiddlePosition = 2;
    // Positions run around the middle one: 0 sits at 380, 2 at 0 and 4 at -380. Five cards take 4
    // * 190 + 168 = 928 of the container's 950.
    Node& card = kit::Area(container, era.id, At::Center(620, Height, 0, (MiddlePosition - position) * Pitch));
    auto& thumbnail = card.Add<ChapterThumbnail>();
    // Added before the picture and 10 larger on each side, so only a golden rim shows around it.
    Image& playingIndicator = kit::Card(card, Theme::Gold, At::Fill(-10));
    playingIndicator.box.radius = Theme::Radius + 10;
    thumbnail.playingIndicator = playingIndicator.node();

    Node& picture = BuildEraBanner(card, era, At::Fill());
    // Lies below the era's name, which is added later and so stays bright.
    thumbnail.shade = kit::Box(picture, Theme::Ink, At::Fill(), Theme::Radius);
    kit::Label(picture, era.chapterName, 44, At::TopStrip(56, 20, 196, 90), Align::Left);
    Image& number = kit::Tile(card, Theme::Indigo, At::TopLeft(54, 54, -16, -12));
    kit::Label(number, std::to_string(position + 1), 30, At::Fill(0, 0, 0, 8));

    // Lock and stamp can share this corner because SetState shows at most one of them.
    const At corner = At::TopRight(76, 76, 14, 12);
    thumbnail.lockedIndicator = kit::Icon(card, "lock", corner).node();
    Image& stamp = kit::Card(card, Theme::Green, corner);
    stamp.box.radius = Image::Round;
    kit::Icon(stamp, "check", At::Fill(14));
    thumbnail.passedIndicator = stamp.node();

    kit::Tappable(picture).onClickBound.Add(thumbnail, &ChapterThumbnail::HandleOnClick);
    return thumbnail;
}

}  // namespace qs
