/*
 * Stores a JSON value as a kind and one field for each sort of content, and turns it into text.
 * Constructors and the Array and Object factories set the kind together with its field; Bool
 * shares int_ with Int. The typed getters throw through Expect when the kind does not suit them,
 * while Find and the lookup by name accept any kind. Dump passes the tree to a Printer, which
 * calls itself for nested values and gathers the output in one string.
 */
#include "engine/base/json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/number_text.h"

namespace qs {
namespace {

// NaN is tested first because clamp would return it unchanged: every ordered comparison with NaN
// is false.
template <class T>
T Finite(T value) {
    return std::isnan(value) ? 0 : std::clamp(value, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max());
}

const char* Describe(Json::Kind kind) {
    switch (kind) {
        case Json::Kind::Null: return "null";
        case Json::Kind::Bool: return "true or false";
        case Json::Kind::Int: return "a whole number";
        case Json::Kind::Real: return "a number";
        case Json::Kind::String: return "a text";
        case Json::Kind::Array: return "a list";
        case Json::Kind::Object: return "an object";
    }
    return "";
}

/// Turns a value into text.
class Printer {
public:
    explicit Printer(bool indented) : indented_(indented) {}

    void Print(const Json& json) {
        switch (json.GetKind()) {
            case Json::Kind::Null: text += "null"; break;
            case Json::Kind::Bool: text += json.AsBool() ? "true" : "false"; break;
            case Json::Kind::Int: text += std::to_string(json.AsInt()); break;
            case Json::Kind::Real: PrintReal(json.AsDouble()); break;
            case Json::Kind::String: PrintString(json.AsString()); break;
            case Json::Kind::Array: PrintList('[', json.Items(), ']'); break;
            case Json::Kind::Object: PrintList('{', json.Members(), '}'); break;
        }
    }

    std::string text;

private:
    void Print(const Json::Member& member) {
        PrintString(member.name);
        text += indented_ ? ": " : ":";
        Print(member.value);
    }

    // Keeps a real number recognisable as one. If 3.0 is formatted as "3", it becomes "3.0", since
    // a bare "3" would be parsed as an Int. Text such as "1e+20" already shows its kind and stays
    // as it is.
    void PrintReal(double value) {
        const std::string digits = fmt::format("{}", value);
        text += digits;
        if (digits.find_first_of(".e") == std::string::npos) text += ".0";
    }

    void PrintString(std::string_view value) {
        text += '"';
        for (const char c : value) {
            if (c == '"' || c == '\\') {
                text += '\\';
                text += c;
            } else if (c == '\n') {
                text += "\\n";
            } else if (static_cast<unsigned char>(c) < ' ') {
                text += fmt::format("\\u{:04x}", static_cast<int>(c));
            } else {
                text += c;
            }
        }
        text += '"';
    }

    // Serves arrays and objects alike; the overloads of Print pick the right form for an entry.
    // The depth drops before the last line break, so the closing bracket lines up with the line
    // that opened it. An empty list gets no break and prints as "[]" or "{}".
    template <class T>
    void PrintList(char open, const std::vector<T>& entries, char close) {
        text += open;
        ++depth_;
        for (const T& entry : entries) {
            if (&entry != entries.data()) text += ',';
            BreakLine();
            Print(entry);
        }
        --depth_;
        if (!entries.empty()) BreakLine();
        text += close;
    }

    void BreakLine() {
        if (indented_) text.append(1, '\n').append(2 * depth_, ' ');
    }

    bool indented_;
    std::size_t depth_ = 0;
};

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : kind_(Kind::Bool), int_(value) {}
Json::Json(std::int64_t value) : kind_(Kind::Int), int_(value) {}
// Through its shortest text, so that 0.1f is written as 0.1 and not as 0.10000000149011612.
Json::Json(float value) : Json(ParseNumber<double>(fmt::format("{}", Finite(value))).value_or(0)) {}
Json::Json(double value) : kind_(Kind::Real), real_(Finite(value)) {}
Json::Json(std::string value) : kind_(Kind::String), string_(std::move(value)) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Array(std::vector<Json> items) {
    Json json;
    json.kind_ = Kind::Array;
    json.items_ = std::move(items);
    return json;
}

Json Json::Object() { return Object({}); }

Json Json::Object(std::vector<Member> members) {
    Json json;
    json.kind_ = Kind::Object;
    json.members_ = std::move(members);
    return json;
}

std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::string Json::Dump(bool indented) const {
    Printer printer(indented);
    printer.Print(*this);
    return std::move(printer.text);
}

// Throws unless the kind is exactly the one asked for; getters that accept a second kind deal with
// it before calling this.
void Json::Expect(Kind kind) const {
    if (kind_ != kind) throw JsonError(fmt::format("expected {}, found {}", Describe(kind), Describe(kind_)));
}

bool Json::AsBool() const {
    Expect(Kind::Bool);
    return int_ != 0;
}

// Also accepts a Real without a fraction, so 3.0 gives 3, but 2.5 throws. The limit is 2^53
// because beyond it a double can no longer tell neighbouring whole numbers apart.
std::int64_t Json::AsInt() const {
    constexpr double LargestExactWhole = 0x1p53;
    if (kind_ == Kind::Real && real_ == std::trunc(real_) && std::abs(real_) <= LargestExactWhole) {
        return static_cast<std::int64_t>(real_);
    }
    Expect(Kind::Int);
    return int_;
}

// An Int beyond 2^53 may be rounded: 9007199254740993 comes back as 9007199254740992.
double Json::AsDouble() const {
    if (kind_ == Kind::Int) return static_cast<double>(int_);
    Expect(Kind::Real);
    return real_;
}

const std::string& Json::AsString() const {
    Expect(Kind::String);
    return string_;
}

const std::vector<Json>& Json::Items() const {
    Expect(Kind::Array);
    return items_;
}

const std::vector<Json::Member>& Json::Members() const {
    Expect(Kind::Object);
    return members_;
}

// Returns the first match where names repeat. The pointer leads into members_, so a Set that
// appends a member may leave it dangling.
const Json* Json::Find(std::string_view name) const {
    const auto found = std::ranges::find(members_, name, &Member::name);
    return found == members_.end() ? nullptr : &found->value;
}

// Returns one shared null for whatever is absent, so lookups can be chained: value["a"]["b"] is
// null even when "a" is missing.
const Json& Json::operator[](std::string_view name) const {
    static const Json Absent;
    const Json* member = Find(name);
    return member ? *member : Absent;
}

// Replaces a member in place, so it keeps its position in the output; a new name goes to the end.
void Json::Set(std::string_view name, Json value) {
    if (IsNull()) kind_ = Kind::Object;
    Expect(Kind::Object);
    const auto found = std::ranges::find(members_, name, &Member::name);
    if (found == members_.end()) {
        members_.push_back({std::string(name), std::move(value)});
    } else {
        found->value = std::move(value);
    }
}

void Json::Add(Json item) {
    if (IsNull()) kind_ = Kind::Array;
    Expect(Kind::Array);
    items_.push_back(std::move(item));
}

// Compares the kind and the order of members too: Int 1 differs from Real 1.0, and two objects
// with the same members in another order are unequal.
bool Json::operator==(const Json& other) const = default;

}  // namespace qs
