/*
 * Follows text from markup to pixels. ParseMarkup turns tags into a style for each character,
 * LayOutText fits those characters into a box by wrapping or shrinking, the Text component repeats
 * both when its properties change, and the Atlas hands out places for letters whose pixels are
 * collected later as patches.
 */
#include "engine/ui/text.h"

#include <cstring>

#include "engine/ui/atlas.h"
#include "engine/ui/text_layout.h"
#include "support/ui_test.h"

namespace qs {
namespace {

TEST(Markup, KeepsOnlyWhatAPlayerReads) {
    // A tag that is understood vanishes even if it is never closed or never opened, and a sprite
    // leaves no text. A tag with an unusable value stays as it was typed, and a UTF-8 sequence cut
    // short becomes a single question mark.
    const std::pair<const char*, const char*> cases[] = {
        {"<color=green>3</color>/4", "3/4"},
        {"<sprite=44>12", "12"},
        {"</color></size></b>stray", "stray"},
        {"<b><size=20>unclosed", "unclosed"},
        {"1 < 2 > 0", "1 < 2 > 0"},
        {"<<b>x", "<x"},
        {"<color=#12>a<sprite=-1><sprite=><size=nan><i>", "<color=#12>a<sprite=-1><sprite=><size=nan><i>"},
        {"Zoë \xf0\x9f", "Zoë ?"},
    };
    for (const auto& [markup, plain] : cases) EXPECT_EQ(StripMarkup(markup), plain);
}

TEST(Markup, EscapedTextReadsAsItsOwnCharactersInTheStyleAroundIt) {
    for (const std::string_view outside :
         {"<color=#ff0000><size=300>HACKED</size></color>", "<sprite=3><b>", "<lt>", "<<>>", "a < b", ""}) {
        EXPECT_EQ(StripMarkup(EscapeMarkup(outside)), outside);
        // The frame adds nine characters, "Reason: " and "!". The samples are plain ASCII, so
        // their size in bytes is also their number of characters.
        const std::string framed = "<size=20>Reason: " + EscapeMarkup(outside) + "</size>!";
        const auto chars = ParseMarkup(framed, 40);
        // Stops the test here on a mismatch, as the loop's check of the last character relies on
        // the count.
        ASSERT_EQ(chars.size(), outside.size() + 9) << outside;
        for (std::size_t i = 0; i < chars.size(); ++i) {
            EXPECT_EQ(chars[i].sprite, -1);
            EXPECT_FALSE(chars[i].color);
            EXPECT_FALSE(chars[i].bold);
            // Size is a factor of the base size: 20 of 40 gives 0.5 up to the closing tag, and
            // only the final "!" is back at 1. An escaped size or closing tag that took effect
            // would show here.
            EXPECT_EQ(chars[i].size, i + 1 < chars.size() ? 0.5f : 1) << outside << " at " << i;
        }
    }
}

TEST(Markup, TagsNestByKindAndMayCloseInAnyOrder) {
    const auto chars =
        ParseMarkup("<color=#f00><size=20><voffset=-0.2em>a<color=#00FF0080>b</color>c</color>d</size>e", 40);
    ASSERT_EQ(chars.size(), 5u);
    EXPECT_EQ(chars[0].color, Color::Red);
    EXPECT_EQ(chars[1].color, Color::Green.WithAlpha(128 / 255.f));
    EXPECT_EQ(chars[2].color, Color::Red);
    EXPECT_FALSE(chars[3].color);
    EXPECT_EQ(chars[3].size, 0.5f);
    EXPECT_EQ(chars[4].size, 1);
    EXPECT_EQ(chars[4].rise, -0.2f);
}

class TextTest : public UiTest {
protected:
    // The least size of 0 lets the text shrink as far as it must; passing 40, the font size
    // itself, forbids shrinking.
    static TextLayout Lay(std::string_view text, Vec2 size, bool wrap, float minFontSize = 0) {
        return LayOutText(ParseMarkup(text, 40),
                          {.rect = {{}, size}, .fontSize = 40, .minFontSize = minFontSize, .wrap = wrap});
    }
};

TEST_F(TextTest, WrapsAtBlanksAndShrinksRatherThanCutAWord) {
    const TextLayout wrapped = Lay("open the golden gate", {220, 400}, true);
    EXPECT_EQ(wrapped.lineCount, 2);
    EXPECT_EQ(wrapped.fontSize, 40);
    EXPECT_LE(wrapped.bounds.Size().x, 220);

    const TextLayout shrunk = Lay("Transcendent", {150, 400}, true);
    EXPECT_EQ(shrunk.lineCount, 1);
    EXPECT_LT(shrunk.fontSize, 40);

    // As shrinking is forbidden the word has to be cut, but its twelve letters are all still
    // there.
    const TextLayout cut = Lay("Transcendent", {150, 400}, true, 40);
    EXPECT_EQ(cut.lineCount, 2);
    EXPECT_EQ(cut.glyphs.size(), 12u);
    // Even a box narrower than a letter gets one letter on each line, so the layout always moves
    // forward.
    EXPECT_EQ(Lay("abc", {1, 1}, true, 40).lineCount, 3);
}

TEST_F(TextTest, ShrinksToFitButNotPastItsLeastSize) {
    EXPECT_NEAR(Lay("Double Diamonds", {200, 60}, false).bounds.Size().x, 200, 0.1f);
    // The least size wins over the box: the text stays at 20 and sticks out.
    EXPECT_FLOAT_EQ(Lay("Double Diamonds", {50, 60}, false, 20).fontSize, 20);
    // The empty line counts, so three lines share a height of 60 and each has to be smaller than
    // 20.
    EXPECT_LT(Lay("one\n\ntwo", {500, 60}, false).fontSize, 20);
    // A box without any size is no reason to shrink.
    EXPECT_EQ(Lay("Double Diamonds", {0, 0}, true).fontSize, 40);
}

// A line that its box would cut even at the least size takes more lines where the box is tall enough; otherwise it
// stays one line, as a box without room for more could only cut it elsewhere.
TEST_F(TextTest, ALineTooLongAtItsLeastSizeTakesTheLinesThatItsBoxHasRoomFor) {
    const char* text = "Collect coins at the coin gates in your runs to fill the track.";
    const TextLayout tall = Lay(text, {480, 150}, false, 20);
    EXPECT_GT(tall.lineCount, 1);
    EXPECT_GT(tall.fontSize, 20);
    EXPECT_LE(tall.bounds.Size().x, 480.5f);
    EXPECT_LE(tall.bounds.Size().y, 150.5f);

    // Two lines at size 20 need more than a height of 40, so the text stays on one line and runs
    // over the side.
    const TextLayout low = Lay(text, {480, 40}, false, 20);
    EXPECT_EQ(low.lineCount, 1);
    EXPECT_FLOAT_EQ(low.fontSize, 20);

    // Text that fits at its full size neither shrinks nor wraps, however much height is left.
    const TextLayout fitting = Lay("Coin Rush", {480, 150}, false, 20);
    EXPECT_EQ(fitting.lineCount, 1);
    EXPECT_FLOAT_EQ(fitting.fontSize, 40);
}

TEST_F(TextTest, FollowsChangesOfItsTextRectangleAndMode) {
    Text& text = AddRect(screen, {{0, 0}, {400, 50}}).Add<Text>();
    text.alignment = TextAnchor::MiddleRight;
    text.SetText("<b>x");
    const float narrow = text.Bounds().Size().x;
    // Only the field is set, with no call to tell the component, yet the next Bounds has to
    // measure four literal characters instead of one bold letter.
    text.richText = false;
    EXPECT_GT(text.Bounds().Size().x, 2 * narrow);
    EXPECT_EQ(text.PlainText(), "<b>x");

    text.node().SetSize({600, 50});
    // Bounds are measured from the middle of the rectangle, so right-aligned text in a width of
    // 600 ends at 300.
    EXPECT_FLOAT_EQ(text.Bounds().max.x, 300);
    text.SetText("x");
    EXPECT_NEAR(text.Bounds().Size().x, narrow, 0.01f);
}

// A screen of new text has its letters worked out on several threads; each lands in its own place, framed.
TEST_F(TextTest, LettersReachTheAtlasAsTheirFields) {
    Atlas atlas;
    const std::u32string letters = U"Quillstone races 0123456789 AaBbGg";
    std::vector<Rect> places;
    // The place of a letter is known at once, while its pixels come only with TakePatches; all
    // letters are asked for first so that they are worked out together.
    for (const char32_t code : letters) places.push_back(atlas.Letter(code).uv);
    const std::vector<Atlas::Patch> patches = atlas.TakePatches();

    int drawn = 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const DistanceField field = Slot<Font>().Letter(letters[i]);
        // Skips repeated letters, which share the place of the first, and blanks, which have no
        // pixels.
        if (letters.find(letters[i]) < i || field.bitmap.bytes.empty()) continue;
        // Texture coordinates run upwards and bitmap rows downwards, so a letter's first row lies
        // at max.y.
        const Vec2 corner = Vec2(places[i].min.x, places[i].max.y) * float{Atlas::Size};
        const auto patch = std::ranges::find_if(
            patches, [&](const Atlas::Patch& each) { return Vec2(each.x + 1, each.y + 1) == corner; });
        ASSERT_NE(patch, patches.end()) << "letter " << i;
        // One pixel of frame on each side makes the patch two wider than the field. Rows are
        // therefore compared one by one, starting at (1, 1).
        ASSERT_EQ(patch->bitmap.width, field.bitmap.width + 2);
        for (int y = 0; y < field.bitmap.height; ++y) {
            EXPECT_EQ(std::memcmp(patch->bitmap.At(1, y + 1), field.bitmap.At(0, y), 4 * field.bitmap.width), 0)
                << "letter " << i << ", row " << y;
        }
        EXPECT_EQ(patch->bitmap.At(0, 0)[3], 0);
        ++drawn;
    }
    // Guards against a loop that skipped everything; the string holds 27 different letters and
    // digits.
    EXPECT_GT(drawn, 20);
    EXPECT_TRUE(atlas.TakePatches().empty());
}

}  // namespace
}  // namespace qs
