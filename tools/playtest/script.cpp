/*
 * Parses the whole script into labelled commands up front, then runs them in order against the
 * driver, stopping at the first one that throws.
 */
#include "playtest/script.h"

#include <fmt/format.h>

#include <sstream>

#include "playtest/driver.h"
#include "playtest/sight.h"

namespace qs {

Script::Script(std::string_view text) {
    std::istringstream stream{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(stream, line); ++number) {
        const Arguments arguments(line);
        // Skipped lines still count, so the number in a label is the line's place in the text.
        if (arguments.AtEnd() || arguments.Peek().starts_with('#')) continue;
        const std::string label = fmt::format("line {}: {}", number, arguments.Peek());
        try {
            lines_.push_back({label, ParseCommand(arguments)});
        } catch (const ScriptError& error) {
            throw ScriptError(fmt::format("{}: {}", label, error.what()));
        }
    }
}

void Script::Run(Driver& driver, std::ostream& out) const {
    for (const Line& line : lines_) {
        try {
            line.command(driver, out);
        } catch (const std::exception& error) {
            // The description is read from the live scene, so it stays empty when the game is not
            // running.
            const std::string screen = driver.IsRunning() ? Sight::Describe() : "";
            throw PlaytestFailure(fmt::format("{}\n{}\n{}", line.label, error.what(), screen));
        }
    }
}

}  // namespace qs
