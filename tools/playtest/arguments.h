#pragma once

#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/number_text.h"

namespace qs {

/// A script that cannot be read.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What is left of a script line, taken from the front. Throws `ScriptError` for what is missing or malformed.
class Arguments {
public:
    explicit Arguments(std::string_view line) : rest_(line) { Trim(); }

    bool AtEnd() const { return rest_.empty(); }
    std::string_view Peek() const { return rest_; }

    std::string Word();
    /// A word, or a text in double quotes, in which \" stands for a quote and \\ for a backslash.
    std::string Key();
    /// The rest of the line, which may be empty.
    std::string Rest() { return std::string(std::exchange(rest_, {})); }
    /// The rest of the line, which may not.
    std::string Text();

    template <class T>
    T Number() {
        const std::string word = Word();
        const auto number = ParseNumber<T>(word);
        if (!number || !std::isfinite(*number)) throw ScriptError("\"" + word + "\" is not a number of the right kind");
        return *number;
    }

private:
    void Trim();

    std::string_view rest_;
};

}  // namespace qs
