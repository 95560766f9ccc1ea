#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qs {

/// Text that is not JSON, or JSON that does not have the expected shape.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value. Objects keep the order of their members, and integers keep all 64 bits.
class Json {
public:
    enum class Kind { Null, Bool, Int, Real, String, Array, Object };
    struct Member;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    Json(std::int64_t value);
    template <std::integral T>
    Json(T value) : Json(static_cast<std::int64_t>(value)) {}
    /// JSON has no infinity and no NaN: they become the largest finite number and 0.
    Json(float value);
    Json(double value);
    Json(std::string value);
    Json(std::string_view value);
    Json(const char* value);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    static Json Array(std::vector<Json> items = {});
    static Json Object();
    /// `Json::Object({{"name", "Ada"}, {"score", 3}})`
    static Json Object(std::vector<Member> members);

    /// Throws a `JsonError` that names the line.
    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);
    /// The compact text, or one member a line when `indented`.
    std::string Dump(bool indented = false) const;

    Kind GetKind() const { return kind_; }
    bool IsNull() const { return kind_ == Kind::Null; }
    bool IsBool() const { return kind_ == Kind::Bool; }
    bool IsNumber() const { return kind_ == Kind::Int || kind_ == Kind::Real; }
    bool IsString() const { return kind_ == Kind::String; }
    bool IsArray() const { return kind_ == Kind::Array; }
    bool IsObject() const { return kind_ == Kind::Object; }

    // Each of these throws a `JsonError` for a value of another kind.
    bool AsBool() const;
    std::int64_t AsInt() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const std::vector<Json>& Items() const;
    const std::vector<Member>& Members() const;

    /// The member of that name; none when it is absent or this is no object.
    const Json* Find(std::string_view name) const;
    /// The member of that name; null when it is absent or this is no object.
    const Json& operator[](std::string_view name) const;
    /// Replaces or appends a member. A null value becomes an object first.
    void Set(std::string_view name, Json value);
    /// Appends an item. A null value becomes an array first.
    void Add(Json item);

    bool operator==(const Json& other) const;

private:
    void Expect(Kind kind) const;

    Kind kind_ = Kind::Null;
    std::int64_t int_ = 0;
    double real_ = 0;
    std::string string_;
    std::vector<Json> items_;
    std::vector<Member> members_;
};

struct Json::Member {
    std::string name;
    Json value;

    bool operator==(const Member&) const = default;
};

}  // namespace qs
