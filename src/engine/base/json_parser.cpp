/*
 * Parses JSON text into a Json tree without recursion of its own: Boost's parser reports events
 * and Builder answers them. Pieces of a string, key or number gather in parts until its last piece
 * arrives. Finished values and keys wait on two stacks, and when a container closes it takes its
 * own entries off the top and is pushed as one value. After a successful parse the value left on
 * the stack is the document.
 */
#include <fmt/format.h>

#include <algorithm>
#include <boost/json/basic_parser_impl.hpp>
#include <iterator>
#include <utility>

#include "engine/base/json.h"
#include "engine/base/number_text.h"

namespace qs {
namespace {

// Limits how deeply arrays and objects may nest; deeper text is reported as a JsonError.
constexpr std::size_t MaxDepth = 64;

/// Receives the parser's events and builds the value; finished values wait on a stack for their container to close.
struct Builder {
    using Error = boost::json::error_code;
    using Text = boost::json::string_view;

    // The parser requires these four limits of its handler; SIZE_MAX in effect turns them off.
    static constexpr std::size_t max_object_size = SIZE_MAX;
    static constexpr std::size_t max_array_size = SIZE_MAX;
    static constexpr std::size_t max_key_size = SIZE_MAX;
    static constexpr std::size_t max_string_size = SIZE_MAX;

    bool on_document_begin(Error&) { return true; }
    bool on_document_end(Error&) { return true; }
    bool on_object_begin(Error&) { return true; }
    bool on_array_begin(Error&) { return true; }
    bool on_comment_part(Text, Error&) { return true; }
    bool on_comment(Text, Error&) { return true; }
    bool on_key_part(Text part, std::size_t, Error&) { return Collect(part); }
    bool on_string_part(Text part, std::size_t, Error&) { return Collect(part); }
    bool on_number_part(Text part, Error&) { return Collect(part); }
    bool on_string(Text last, std::size_t, Error&) { return Push(Finish(last)); }
    bool on_bool(bool value, Error&) { return Push(value); }
    bool on_null(Error&) { return Push(nullptr); }
    // Called for whole numbers too large for a signed 64-bit integer, such as 9223372036854775808.
    // They become Real and may lose digits.
    bool on_uint64(std::uint64_t value, Text last, Error& error) {
        return on_double(static_cast<double>(value), last, error);
    }

    bool on_int64(std::int64_t value, Text, Error&) {
        // The value is already converted, but pieces of its text may have been collected. Left
        // there, they would become the start of the next string, key or number.
        parts.clear();
        return Push(value);
    }

    // The library's own conversion can be off in the last digit, so a saved number would not come back as it was.
    bool on_double(double estimate, Text last, Error&) {
        return Push(ParseNumber<double>(Finish(last)).value_or(estimate));
    }

    bool on_key(Text last, std::size_t, Error&) {
        keys.push_back(Finish(last));
        return true;
    }

    bool on_array_end(std::size_t count, Error&) { return Push(Json::Array(Pop(values, count))); }

    // Relies on inner containers having closed first, so the top entries belong to this object.
    // For {"a":1,"b":[2,3]} the array has already replaced 2 and 3 by one value, and a count of 2
    // takes both names and both values. Repeated names are all kept.
    bool on_object_end(std::size_t count, Error&) {
        auto names = Pop(keys, count);
        auto items = Pop(values, count);
        std::vector<Json::Member> members;
        members.reserve(count);
        for (std::size_t i = 0; i < count; ++i) members.push_back({std::move(names[i]), std::move(items[i])});
        return Push(Json::Object(std::move(members)));
    }

    bool Collect(Text part) {
        parts.append(part.data(), part.size());
        return true;
    }

    // Empties parts as it returns the text, so the next token starts clean.
    std::string Finish(Text last) {
        Collect(last);
        return std::exchange(parts, {});
    }

    bool Push(Json value) {
        values.push_back(std::move(value));
        return true;
    }

    // Moves the top entries out in their original order, not reversed as popping one by one would.
    template <class T>
    static std::vector<T> Pop(std::vector<T>& stack, std::size_t count) {
        const auto first = stack.end() - static_cast<std::ptrdiff_t>(count);
        std::vector<T> popped(std::make_move_iterator(first), std::make_move_iterator(stack.end()));
        stack.erase(first, stack.end());
        return popped;
    }

    std::vector<Json> values;
    std::vector<std::string> keys;
    std::string parts;
};

}  // namespace

Json Json::Parse(std::string_view text) {
    boost::json::parse_options options;
    options.max_depth = MaxDepth;
    options.allow_invalid_utf8 = true;  // Whatever bytes a saved text held must read back.
    boost::json::basic_parser<Builder> parser(options);
    boost::json::error_code error;
    // The false says that no more text follows, so a document that breaks off is an error.
    const std::size_t used = parser.write_some(false, text.data(), text.size(), error);
    // The parser stops after one complete value; anything but white space behind it is refused
    // here.
    if (!error && used < text.size()) error = boost::json::error::extra_data;
    if (error) {
        const auto line = 1 + std::ranges::count(text.substr(0, used), '\n');
        throw JsonError(fmt::format("line {}: {}", line, error.message()));
    }
    return std::move(parser.handler().values.back());
}

}  // namespace qs
