#include "app/start_failure.h"

#include <gmock/gmock.h>

#include "engine/base/assets.h"
#include "engine/base/files.h"
#include "engine/platform/window.h"
#include "engine/storage/save_file.h"
#include "playtest/driver.h"
#include "support/temp_folder.h"

namespace qs {
namespace {

using testing::AllOf;
using testing::HasSubstr;

/// The error that the code throws, or none if it throws nothing.
template <class Code>
std::exception_ptr Thrown(const Code& code) {
    try {
        code();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

StartFailure Explain(const std::exception_ptr& thrown) {
    try {
        std::rethrow_exception(thrown);
    } catch (const std::exception& error) {
        return ExplainStartFailure(error);
    }
}

TEST(StartFailureTest, EachTroubleIsToldInPlainWordsWithWhatToDo) {
    const TempFolder folder;
    SaveContents contents;
    const SaveFile held(folder.path, contents);
    WriteFileAtomically(folder.path / "file", "");
    const struct {
        std::exception_ptr error;
        std::string reason, advice;
    } cases[] = {
        {Thrown([&] { SaveFile(folder.path, contents); }), "already running", "Close the other Quillstone window"},
        {Thrown([&] { SaveFile(folder.path / "file" / "save", contents); }), "cannot be made or written",
         "yours to write in"},
        {std::make_exception_ptr(SaveError("database or disk is full", SaveError::Kind::DiskFull)), "disk",
         "Free some space"},
        {std::make_exception_ptr(SaveError("too new", SaveError::Kind::NewerVersion)), "newer version of Quillstone",
         "Update the game"},
        {std::make_exception_ptr(SaveError("disk I/O error")), "save cannot be opened", "Check the disk"},
        {std::make_exception_ptr(WindowError("no OpenGL ES 3", WindowError::Kind::NoGraphics)), "OpenGL ES 3",
         "Update the graphics driver"},
        {std::make_exception_ptr(WindowError("no display", WindowError::Kind::NoDisplay)), "no display",
         "from your desktop"},
        {std::make_exception_ptr(AssetError("fonts/a.ttf: the asset is missing")), "files are missing or damaged",
         "Install the game again"},
        {std::make_exception_ptr(std::bad_alloc()), "went wrong", "Start the game again"},
    };
    for (const auto& [error, reason, advice] : cases) {
        ASSERT_TRUE(error) << reason;
        const StartFailure failure = Explain(error);
        EXPECT_THAT(failure.reason, HasSubstr(reason));
        EXPECT_THAT(failure.advice, HasSubstr(advice));
        // The error's own words stay, for the folder or the device that they name.
        EXPECT_THAT(failure.Text(),
                    AllOf(HasSubstr(failure.reason + "\n\n" + failure.advice), HasSubstr(failure.detail.substr(1))));
    }
    EXPECT_THAT(Explain(cases[1].error).detail, HasSubstr("file/save cannot be written"));
}

TEST(StartFailureTest, TheDriverGivesTheReasonThatThePlayerWouldRead) {
    const TempFolder folder;
    SaveContents contents;
    const SaveFile held(folder.path, contents);
    Driver driver({.saveDir = folder.path});
    EXPECT_THAT([&] { driver.Launch(); }, testing::ThrowsMessage<PlaytestFailure>(AllOf(
                                              HasSubstr("Close the other Quillstone window"), HasSubstr("is in use"))));
    EXPECT_THAT([&] { driver.Set("LevelNo", 3); },
                testing::ThrowsMessage<PlaytestFailure>(HasSubstr("Close the other Quillstone window")));
}

}  // namespace
}  // namespace qs
