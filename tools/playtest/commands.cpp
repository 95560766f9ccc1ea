/*
 * Turns one line of a playtest script into a Command that can later be run against a Driver.
 * ParseCommand takes the first word, finds its parser in the Parsers table, lets that parser
 * consume what it needs and rejects what is left. A bad line throws ScriptError while it is
 * parsed. What depends on the game, such as a node to touch or a saved value, is looked up when
 * the command runs, and throws PlaytestFailure if it is not as expected.
 */
#include "playtest/commands.h"

#include <fmt/format.h>

#include <functional>
#include <map>
#include <ostream>

#include "playtest/bot/bot.h"
#include "playtest/bot/campaign.h"
#include "playtest/bot/chores.h"
#include "playtest/driver.h"
#include "playtest/monkey.h"
#include "playtest/screen_check.h"
#include "playtest/sight.h"

namespace qs {
namespace {

/// A command that calls a method of the driver, or a function that takes the driver first.
template <class Function, class... Values>
Command Call(Function function, Values... values) {
    // The values are captured by copy, so the command does not depend on the Arguments they were
    // read from and can run more than once. A pointer to a method carries no default arguments,
    // which is why the table spells out nullptr for Boot and both optionals for SetTestUser.
    return [=](Driver& driver, std::ostream&) { std::invoke(function, driver, values...); };
}

std::string ValueText(const PrefValue& value) {
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

// Braces fix the order: X is read before Y, which the arguments of an ordinary function call would
// not promise.
Vec2 ReadFractions(Arguments& line) { return {line.Number<float>(), line.Number<float>()}; }

double ReadDuration(Arguments& line) {
    const double seconds = line.Number<double>();
    if (seconds < 0) throw ScriptError("a duration cannot be negative");
    return seconds;
}

// An int or float takes one number, so in "set coins int 5 6" the 6 stays behind and ParseCommand
// rejects it. A string takes the rest of the line.
Command ParseSet(Arguments& line) {
    const std::string key = line.Key();
    const std::string type = line.Word();
    if (type == "int") return Call(&Driver::Set, key, line.Number<int>());
    if (type == "float") return Call(&Driver::Set, key, line.Number<float>());
    if (type == "string") return Call(&Driver::Set, key, line.Rest());
    throw ScriptError("the type must be int, float or string");
}

// Takes the line by value, so looking ahead uses up nothing of the caller's. Exactly two numbers
// from 0 to 1 make a place: "0.5 1" does, while "2 0.5", "0.5" and "0.5 0.5 x" do not, and
// ParseTap then takes them for text on the screen.
bool IsPlace(Arguments line) {
    for (int i = 0; i < 2; ++i) {
        const auto fraction = line.AtEnd() ? std::nullopt : ParseNumber<float>(line.Word());
        if (!fraction || *fraction < 0 || *fraction > 1) return false;
    }
    return line.AtEnd();
}

Command ParseTap(Arguments& line) {
    if (line.Peek().starts_with('@')) return Call(&Driver::TapNode, line.Text().substr(1));
    if (!IsPlace(line)) return Call(&Driver::TapText, line.Text());
    return [at = ReadFractions(line)](Driver& driver, std::ostream&) {
        driver.RequireRunning();
        driver.Tap(Sight::FromFractions(at));
    };
}

/// X Y in fractions of the screen, or @Node, which is looked for when the command runs.
std::function<Vec2()> ReadPoint(Arguments& line) {
    // Even fractions are converted only when the command runs, because the screen gets its size in
    // Driver::Boot.
    if (!line.Peek().starts_with('@')) return [at = ReadFractions(line)] { return Sight::FromFractions(at); };
    return [name = line.Word().substr(1)] {
        const auto point = Sight::TapPointOfNode(name);
        if (!point) throw PlaytestFailure(fmt::format("no node named {} is in view and within reach", name));
        return *point;
    };
}

Command ParseMash(Arguments& line) {
    const std::function<Vec2()> at = ReadPoint(line);
    return [=, seconds = ReadDuration(line)](Driver& driver, std::ostream&) {
        driver.RequireRunning();
        driver.Mash(at(), seconds);
    };
}

Command ParseDrag(Arguments& line) {
    const std::function<Vec2()> from = ReadPoint(line);
    const std::function<Vec2()> to = ReadPoint(line);
    return [=, seconds = ReadDuration(line)](Driver& driver, std::ostream&) {
        driver.RequireRunning();
        // A variable of its own makes the start be looked up first, as the order of two calls
        // among the arguments is open. Both ends are found before the finger goes down, so a node
        // that moves during the drag is not followed.
        const Vec2 start = from();
        driver.Drag(start, to(), seconds);
    };
}

void ExpectKey(Driver& driver, const std::string& key, const std::string& expected) {
    // The values must stay in a local, because the iterator and the pointer below point into them.
    const PrefValues values = driver.SavedValues();
    const auto found = values.find(key);
    if (found == values.end()) throw PlaytestFailure(key + " is not in the save");
    const float* number = std::get_if<float>(&found->second);
    // A float is compared as a number, so 0.50 matches a stored 0.5, and text that is no number
    // fails. Other types are compared as printed, so 05 does not match an int 5.
    if (number ? ParseNumber<float>(expected) != *number : ValueText(found->second) != expected) {
        throw PlaytestFailure(key + " is " + ValueText(found->second));
    }
}

void ExpectInKey(Driver& driver, const std::string& key, const std::string& part) {
    const PrefValues values = driver.SavedValues();
    const auto found = values.find(key);
    if (found == values.end()) throw PlaytestFailure(key + " is not in the save");
    // The search is in the printed form, so a stored int 120 holds the part 20.
    if (ValueText(found->second).find(part) == std::string::npos) throw PlaytestFailure(key + " holds no " + part);
}

void ExpectNoKey(Driver& driver, const std::string& key) {
    if (driver.SavedValues().contains(key)) throw PlaytestFailure(key + " is in the save");
}

void PrintTexts(Driver& driver, std::ostream& out) {
    driver.RequireRunning();
    out << Sight::Describe();
}

void PrintKeys(Driver& driver, std::ostream& out) {
    for (const auto& [key, value] : driver.SavedValues()) out << key << '\t' << ValueText(value) << '\n';
}

Command ParseCampaign(Arguments& line) {
    bot::CampaignOptions options{.era = line.Number<int>()};
    while (!line.AtEnd()) {
        const std::string word = line.Word();
        // Other words are thrown out first, so the choice below can take whatever is not verbose
        // to be strict.
        if (word != "verbose" && word != "strict") throw ScriptError("the options are verbose and strict");
        (word == "verbose" ? options.verbose : options.strict) = true;
    }
    return [=](Driver& driver, std::ostream& out) { bot::PlayCampaign(driver, options, out); };
}

Command ParseRun(Arguments& line) {
    if (line.AtEnd()) return Call(bot::Run, nullptr, bot::Steering::Keen);
    if (line.Word() != "clumsy") throw ScriptError("the option is clumsy");
    return Call(bot::Run, nullptr, bot::Steering::Clumsy);
}

/// For a command of the form KEY VALUE.
template <class Function>
Command CallWithKey(Function function, Arguments& line) {
    // Read in a statement of its own: the key must come off the line before the value, and the
    // order in which call arguments are evaluated is not fixed.
    const std::string key = line.Key();
    return Call(function, key, line.Rest());
}

Command ParseScreenCheck(Arguments& line) {
    ScreenCheckOptions options;
    while (!line.AtEnd()) {
        const std::string word = line.Word();
        // As the last word on the line, only names no screen and falls through to the error.
        if (word == "list" || word == "screenshots") {
            (word == "list" ? options.list : options.screenshots) = true;
        } else if (word == "only" && !line.AtEnd()) {
            options.only = line.Text();
        } else {
            throw ScriptError("the options are list, screenshots and only SCREEN");
        }
    }
    return [=](Driver& driver, std::ostream& out) { CheckScreens(driver, options, out); };
}

// The first optional is the answer itself, the second the build's part of the check. Each choice
// sets one and leaves the other empty, which also clears what an earlier test-user command put
// there.
Command ParseTestUser(Arguments& line) {
    const std::string word = line.Word();
    if (word == "on") return Call(&Driver::SetTestUser, std::optional(true), std::optional<bool>());
    if (word == "off") return Call(&Driver::SetTestUser, std::optional(false), std::optional<bool>());
    // As a player of a release build: the check runs, with the build's part of it false.
    if (word == "release") return Call(&Driver::SetTestUser, std::optional<bool>(), std::optional(false));
    throw ScriptError("the choices are on, off and release");
}

using Parser = Command (*)(Arguments&);

// A lambda without captures converts to the plain Parser pointer, so an entry holds no state of
// its own; what a command needs goes into the Command it returns.
const std::map<std::string, Parser> Parsers = {
    {"set", ParseSet},
    {"unset", [](Arguments& line) { return Call(&Driver::Unset, line.Key()); }},
    {"spoil",
     [](Arguments& line) {
         const std::string key = line.Key();
         const std::string from = line.Key();
         return Call(&Driver::Spoil, key, from, line.Key());
     }},
    {"remote", [](Arguments& line) { return CallWithKey(&Driver::SetRemote, line); }},
    {"test-user", ParseTestUser},

    {"boot", [](Arguments&) { return Call(&Driver::Boot, nullptr); }},
    {"launch", [](Arguments&) { return Call(&Driver::Launch, nullptr); }},
    {"quit", [](Arguments&) { return Call(&Driver::Quit); }},
    {"kill", [](Arguments&) { return Call(&Driver::Kill); }},
    {"pause", [](Arguments&) { return Call(&Driver::SetPaused, true); }},
    {"resume", [](Arguments&) { return Call(&Driver::SetPaused, false); }},
    {"offline", [](Arguments&) { return Call(&Driver::SetOnline, false); }},
    {"online", [](Arguments&) { return Call(&Driver::SetOnline, true); }},
    {"disk",
     [](Arguments& line) {
         const std::string word = line.Word();
         if (word != "full" && word != "free") throw ScriptError("the choices are full and free");
         return Call(&Driver::SetDiskFull, word == "full");
     }},
    {"refuse",
     [](Arguments& line) {
         const std::string path = line.Word();
         const int status = line.Number<int>();
         return Call(&Driver::Refuse, path, status, line.Rest());
     }},

    {"wait", [](Arguments& line) { return Call(&Driver::Wait, ReadDuration(line)); }},
    {"clock", [](Arguments& line) { return Call(&Driver::AdvanceClock, line.Number<double>()); }},
    {"until", [](Arguments& line) { return Call(&Driver::WaitForText, line.Text()); }},
    {"until-scene", [](Arguments&) { return Call(&Driver::WaitForNextScene); }},

    {"tap", ParseTap},
    {"drag", ParseDrag},
    {"mash", ParseMash},
    {"type", [](Arguments& line) { return Call(&Driver::Type, line.Rest()); }},
    {"key", [](Arguments& line) { return Call(&Driver::PressKey, line.Word()); }},

    {"expect", [](Arguments& line) { return Call(&Driver::Expect, line.Text()); }},
    {"expect-no", [](Arguments& line) { return Call(&Driver::ExpectNo, line.Text()); }},
    {"expect-key", [](Arguments& line) { return CallWithKey(ExpectKey, line); }},
    {"expect-in-key", [](Arguments& line) { return CallWithKey(ExpectInKey, line); }},
    {"expect-no-key", [](Arguments& line) { return Call(ExpectNoKey, line.Key()); }},
    {"allow-error", [](Arguments& line) { return Call(&Driver::AllowError, line.Text()); }},

    {"texts", [](Arguments&) { return Command(PrintTexts); }},
    {"keys", [](Arguments&) { return Command(PrintKeys); }},
    {"screenshot", [](Arguments& line) { return Call(&Driver::Screenshot, line.Text()); }},

    {"run", ParseRun},
    {"newcomer",
     [](Arguments& line) -> Command {
         return [levels = line.Number<int>()](Driver& driver, std::ostream& out) {
             bot::PlayAsNewcomer(driver, levels, out);
         };
     }},
    {"continue", [](Arguments&) { return Call(bot::Continue); }},
    {"home", [](Arguments&) { return Call(bot::GoHome); }},
    {"chores", [](Arguments&) { return Call(bot::DoChores); }},
    {"campaign", ParseCampaign},
    {"monkey", [](Arguments& line) { return Call(RunMonkey, ReadDuration(line)); }},
    {"screen-check", ParseScreenCheck},
    {"browse", [](Arguments& line) { return Call(Browse, ReadDuration(line), nullptr); }},
};

}  // namespace

// The parser gets this copy by reference, so what it consumed shows here. For "quit now" the
// parser reads nothing, "now" is left over and the line fails before the game is touched.
Command ParseCommand(Arguments arguments) {
    const std::string name = arguments.Word();
    const auto parser = Parsers.find(name);
    if (parser == Parsers.end()) throw ScriptError("there is no command \"" + name + "\"");
    Command command = parser->second(arguments);
    if (!arguments.AtEnd()) throw ScriptError("\"" + arguments.Rest() + "\" is left over");
    return command;
}

}  // namespace qs
