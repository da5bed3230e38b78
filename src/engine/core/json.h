#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velmora {

/// A JSON value. Reading never fails: what is absent reads as null, and a value of another type gives the fallback.
class Json {
    friend class JsonBuilder;
    /// Only the builder can name this, and so build a value in place from what it holds.
    struct Parts {
        explicit Parts() = default;
    };

public:
    struct Member;

    static constexpr int kMaxDepth = 64;

    Json();
    Json(bool value);
    Json(int64_t value);
    Json(std::integral auto value) : Json(static_cast<int64_t>(value)) {}
    Json(double value);
    Json(std::string value);
    Json(std::string_view value);
    Json(const char* value);
    template <class Alternative>
    Json(Parts, Alternative value) : storage_(std::in_place_type<Alternative>, std::move(value)) {}
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    static Json array(std::vector<Json> items = {});
    static Json object();
    static Json object(std::initializer_list<Member> members);

    /// Nothing if the text is malformed or nested deeper than kMaxDepth; `error` then says why and where.
    static std::optional<Json> parse(std::string_view text, std::string* error = nullptr);
    /// Like parse, but a value that cannot be held reads as null and is counted in `dropped`: a number beyond the
    /// range of a double, a string that is no UTF-8 text, and a container nested deeper than kMaxDepth. A member
    /// whose key is no UTF-8 text is left out and counted. Only malformed text gives nothing.
    static std::optional<Json> parseLeniently(std::string_view text, int& dropped, std::string* error = nullptr);
    /// Compact UTF-8 text, members in order.
    std::string dump() const;

    bool isNull() const { return type() == Type::Null; }
    bool isBool() const { return type() == Type::Bool; }
    bool isInt() const { return type() == Type::Int; }
    bool isNumber() const { return type() == Type::Int || type() == Type::Real; }
    bool isString() const { return type() == Type::String; }
    bool isArray() const { return type() == Type::Array; }
    bool isObject() const { return type() == Type::Object; }

    bool asBool(bool fallback = false) const;
    /// A fraction is cut off; a number that does not fit gives the fallback.
    int asInt(int fallback = 0) const;
    int64_t asInt64(int64_t fallback = 0) const;
    float asFloat(float fallback = 0) const;
    double asDouble(double fallback = 0) const;
    std::string asString(std::string_view fallback = {}) const;

    const Json& operator[](std::string_view key) const;
    const Json& operator[](size_t index) const;
    bool has(std::string_view key) const { return find(key) != nullptr; }
    const Json* find(std::string_view key) const;
    /// The number of items or members.
    size_t size() const;
    /// Empty unless this is an array.
    const std::vector<Json>& items() const;
    /// Empty unless this is an object.
    const std::vector<Member>& members() const;

    // Editing turns a value of another type into the empty object or array that the operation needs.
    // A returned reference lasts until its container is next changed.

    /// Replaces the member in place, or appends it. Returns the stored value.
    Json& set(std::string_view key, Json value);
    /// The member to change, appended as null if it is absent.
    Json& edit(std::string_view key);
    Json* find(std::string_view key);
    bool erase(std::string_view key);
    /// Returns the stored item.
    Json& push(Json value);
    std::vector<Json>& editItems();

    bool operator==(const Json& other) const;

private:
    enum class Type { Null, Bool, Int, Real, String, Array, Object };
    using Items = std::vector<Json>;
    using Members = std::vector<Member>;
    /// A value holds only what its type needs, which keeps it small and quick to move: a document is built by moving
    /// every value into its container. The alternatives follow the order of Type.
    using Storage = std::variant<std::monostate, bool, int64_t, double, std::string, Items, Members>;

    Type type() const { return static_cast<Type>(storage_.index()); }
    /// The value as the given alternative, which replaces a value of any other type by an empty one.
    template <class Alternative>
    Alternative& become();

    Storage storage_;
};

struct Json::Member {
    std::string key;
    Json value;

    bool operator==(const Member&) const = default;
};

}  // namespace velmora
