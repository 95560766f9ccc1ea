#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "playtest/commands.h"

namespace qs {

/// A playtest script: one command a line, and comment lines that begin with '#'.
class Script {
public:
    /// Reads all of it before anything runs. Throws `ScriptError`, naming the line.
    explicit Script(std::string_view text);

    /// Throws `PlaytestFailure` with the line that failed, the reason and what was on the screen.
    void Run(Driver& driver, std::ostream& out) const;

private:
    struct Line {
        std::string label;
        Command command;
    };

    std::vector<Line> lines_;
};

}  // namespace qs
