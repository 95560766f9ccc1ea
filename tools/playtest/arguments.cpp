#include "playtest/arguments.h"

namespace qs {
namespace {

constexpr std::string_view Blanks = " \t\r";

}  // namespace

void Arguments::Trim() {
    rest_.remove_prefix(std::min(rest_.find_first_not_of(Blanks), rest_.size()));
    rest_ = rest_.substr(0, rest_.find_last_not_of(Blanks) + 1);
}

std::string Arguments::Word() {
    if (AtEnd()) throw ScriptError("an argument is missing");
    const std::string word(rest_.substr(0, rest_.find_first_of(Blanks)));
    rest_.remove_prefix(word.size());
    Trim();
    return word;
}

std::string Arguments::Text() {
    if (AtEnd()) throw ScriptError("a text is missing");
    return Rest();
}

}  // namespace qs
