#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// A JSON value. Reading never fails: what is absent reads as null, and a value of another type gives the fallback.
class Json {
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
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    static Json array(std::vector<Json> items = {});
    static Json object();
    static Json object(std::initializer_list<Member> members);

    /// Nothing if the text is malformed or nested deeper than kMaxDepth; `error` then says why and where.
    static std::optional<Json> parse(std::string_view text, std::string* error = nullptr);
    /// Compact UTF-8 text, members in order.
    std::string dump() const;

    bool isNull() const { return type_ == Type::Null; }
    bool isBool() const { return type_ == Type::Bool; }
    bool isInt() const { return type_ == Type::Int; }
    bool isNumber() const { return type_ == Type::Int || type_ == Type::Real; }
    bool isString() const { return type_ == Type::String; }
    bool isArray() const { return type_ == Type::Array; }
    bool isObject() const { return type_ == Type::Object; }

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
    const std::vector<Json>& items() const { return items_; }
    const std::vector<Member>& members() const { return members_; }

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
    friend class JsonBuilder;

    void become(Type type);

    Type type_ = Type::Null;
    int64_t int_ = 0;
    double real_ = 0;
    std::string string_;
    std::vector<Json> items_;
    std::vector<Member> members_;
};

struct Json::Member {
    std::string key;
    Json value;

    bool operator==(const Member&) const = default;
};

}  // namespace velmora
