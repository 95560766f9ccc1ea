/*
 * Takes a script line apart from the front, trimming after each piece so that an empty rest means
 * the end. It holds only a view, so the line must outlive it.
 */
#include "playtest/arguments.h"

namespace qs {
namespace {

constexpr std::string_view Blanks = " \t\r";

}  // namespace

// For nothing but blanks, the first step drops everything; then `npos` + 1 wraps to 0 and the rest
// stays empty.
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

// From `"a \"b\"" 3` it takes `a "b"` and leaves `3`. A backslash lets through whichever character
// follows it.
std::string Arguments::Key() {
    if (!rest_.starts_with('"')) return Word();
    std::string key;
    for (std::size_t i = 1; i < rest_.size(); ++i) {
        if (rest_[i] == '"') {
            rest_.remove_prefix(i + 1);
            Trim();
            return key;
        }
        if (rest_[i] == '\\' && i + 1 < rest_.size()) ++i;
        key += rest_[i];
    }
    throw ScriptError("a quote is not closed");
}

std::string Arguments::Text() {
    if (AtEnd()) throw ScriptError("a text is missing");
    return Rest();
}

}  // namespace qs
