#include "game/ui/navigation/tab_pages.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace qs {
namespace {

using testing::ElementsAre;

std::vector<std::string> done;

template <char Panel>
void Open() {
    done.push_back(std::string("open ") + Panel);
}

template <char Panel>
void Close() {
    done.push_back(std::string("close ") + Panel);
}

class TabPagesTest : public testing::Test {
protected:
    TabPagesTest() { done.clear(); }

    std::vector<std::string> Done() { return std::exchange(done, {}); }

    TabPages pages;
};

// The features register in the order of the scene's build, which is not the order of the pages.
TEST_F(TabPagesTest, PanelsCloseInTheOrderOfTheirPagesAndPlacesWhateverTheOrderOfRegistering) {
    pages.AddSubPage(3, 1, {.open = Open<'t'>, .close = Close<'t'>});
    pages.AddClosing(Close<'f'>);
    pages.SetOpening(1, Open<'h'>, Close<'h'>);
    pages.AddSubPage(1, 0, {.open = Open<'h'>, .close = Close<'h'>});
    pages.AddSubPage(1, 2, {.open = Open<'m'>, .close = Close<'m'>});
    pages.AddClosing(Close<'s'>, 1, 2);
    pages.SetOpening(3, Open<'g'>, Close<'g'>);
    pages.AddSubPage(1, 1, {.open = Open<'p'>, .close = Close<'p'>});
    pages.SetOpening(0, Open<'x'>, Close<'x'>);

    pages.CloseAll();
    EXPECT_THAT(Done(),
                ElementsAre("close x", "close h", "close p", "close m", "close s", "close g", "close t", "close f"));
    // A page keeps its own panel open, and the panel that is also its first sub tab's closes once.
    pages.CloseFor(1);
    EXPECT_THAT(Done(), ElementsAre("close x", "close p", "close m", "close s", "close g", "close t", "close f"));
    pages.Open(3);
    pages.Open(2);
    EXPECT_THAT(Done(), ElementsAre("open g"));
}

TEST_F(TabPagesTest, ASubTabClosesItsSiblingsInTheirOrderThenOpens) {
    pages.AddSubPage(1, 2, {.tab = {"Mounts", "mount"}, .open = Open<'m'>, .close = Close<'m'>});
    pages.AddSubPage(1, 0, {.tab = {"Heroes", "hero"}, .open = Open<'h'>, .close = Close<'h'>});
    pages.AddSubPage(1, 1, {.tab = {"Pets", "paw"}, .open = Open<'p'>, .close = Close<'p'>});
    // Two sub tabs of one panel close nothing.
    pages.AddSubPage(4, 0, {.open = Open<'r'>});
    pages.AddSubPage(4, 1, {.open = Open<'c'>});

    std::vector<std::string> names;
    for (const SubPage& subPage : pages.SubPagesOf(1)) names.push_back(subPage.tab.name);
    EXPECT_THAT(names, ElementsAre("Heroes", "Pets", "Mounts"));
    pages.OpenSubPage(1, 1);
    EXPECT_THAT(Done(), ElementsAre("close h", "close m", "open p"));
    pages.OpenSubPage(4, 1);
    pages.OpenSubPage(4, 2);
    EXPECT_THAT(Done(), ElementsAre("open c"));
    EXPECT_TRUE(pages.SubPagesOf(0).empty());
}

}  // namespace
}  // namespace qs
