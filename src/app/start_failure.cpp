/*
 * Turns an exception that ended the start into a reason, an advice and the error's own message.
 * The exception's dynamic type picks the words, and for save and window errors its kind refines
 * them. `Text` then joins the three for the message box.
 */
#include "app/start_failure.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/base/assets.h"
#include "engine/platform/window.h"
#include "engine/storage/save_file.h"

namespace qs {
namespace {

StartFailure Explain(const SaveError& error) {
    switch (error.GetKind()) {
        case SaveError::Kind::InUse:
            return {"Quillstone is already running on this save.",
                    "Close the other Quillstone window, then start the game again."};
        case SaveError::Kind::DiskFull:
            return {"The disk that holds the save is full.", "Free some space on it, then start the game again."};
        // The advice points at the folder "named below", so it relies on `Text` putting the detail
        // last.
        case SaveError::Kind::CannotWrite:
            return {"The folder for the save cannot be made or written.",
                    "Make sure that you may write in the folder named below, then start the game again."};
        case SaveError::Kind::NewerVersion:
            return {"This save was made by a newer version of Quillstone.",
                    "Update the game to play on. The save has been left as it was."};
        // `Other` leaves the switch for the general words after it, as would a new kind that has
        // no case here.
        case SaveError::Kind::Other: break;
    }
    return {"The save cannot be opened.", "Check the disk that holds it, then start the game again."};
}

StartFailure Explain(const WindowError& error) {
    switch (error.GetKind()) {
        case WindowError::Kind::NoDisplay:
            return {"Quillstone found no display to open its window on.", "Start the game from your desktop."};
        // The words after the switch speak of the graphics driver, so a new kind of window error
        // needs a case of its own.
        case WindowError::Kind::NoGraphics: break;
    }
    return {"The graphics driver cannot give Quillstone the OpenGL ES 3 that it needs.",
            "Update the graphics driver, then start the game again."};
}

}  // namespace

// The detail becomes a sentence: "disk is full" turns into "Disk is full.", so the message should
// bring no full stop. The cast to unsigned matters because `toupper` is undefined for negative
// values, which the bytes of a UTF-8 path can be.
std::string StartFailure::Text() const {
    std::string details = detail;
    if (!details.empty()) details[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(details[0])));
    return fmt::format("{}\n\n{}\n\n{}.", reason, advice, details);
}

StartFailure ExplainStartFailure(const std::exception& error) {
    StartFailure failure;
    if (const auto* save = dynamic_cast<const SaveError*>(&error)) {
        failure = Explain(*save);
    } else if (const auto* window = dynamic_cast<const WindowError*>(&error)) {
        failure = Explain(*window);
    } else if (dynamic_cast<const AssetError*>(&error)) {
        failure = {"Some of the game's files are missing or damaged.", "Install the game again."};
    } else {
        failure = {"Something went wrong as Quillstone started.",
                   "Start the game again. If this keeps happening, install it again."};
    }
    // This must come last, as each assignment above replaces the whole struct and leaves the
    // detail empty.
    failure.detail = error.what();
    return failure;
}

}  // namespace qs
