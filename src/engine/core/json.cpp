/*
 * Keeps one JSON value in a variant and offers reads that give a default where the type is wrong.
 * Readers ask for the alternative they need and otherwise give the fallback, a shared null or a
 * shared empty list, so lookups can be chained unchecked. The editing calls that add go through
 * become, which first turns the value into the container they need. Members sit in a vector in
 * insertion order, and a key is found by scanning it.
 */
#include "engine/core/json.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace velmora {
namespace {

// A static, so that the lookups can return a reference to it that outlasts the call.
const Json& nullJson() {
    static const Json null;
    return null;
}

}  // namespace

// Defaulted here, where Member is complete: a vector of members cannot be built, copied or
// destroyed before that.
Json::Json() = default;
Json::Json(bool value) : storage_(std::in_place_type<bool>, value) {}
Json::Json(int64_t value) : storage_(std::in_place_type<int64_t>, value) {}
// JSON has no way to write an infinity or a NaN.
Json::Json(double value) : storage_(std::in_place_type<double>, std::isfinite(value) ? value : 0) {}
Json::Json(std::string value) : storage_(std::in_place_type<std::string>, std::move(value)) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
// Without this overload a string literal would convert to bool, which the language prefers to a
// conversion through a string class. The pointer must not be null.
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// Taking a copy first makes it safe to assign a value one of its own members.
Json& Json::operator=(Json other) noexcept {
    storage_ = std::move(other.storage_);
    return *this;
}

template <class Alternative>
Alternative& Json::become() {
    // A value already of this type keeps its contents; any other is destroyed, so text turned into
    // an object is lost.
    if (!std::holds_alternative<Alternative>(storage_)) storage_.emplace<Alternative>();
    return std::get<Alternative>(storage_);
}

Json Json::array(std::vector<Json> items) {
    Json json;
    json.storage_.emplace<Items>(std::move(items));
    return json;
}

Json Json::object() {
    Json json;
    json.storage_.emplace<Members>();
    return json;
}

Json Json::object(std::initializer_list<Member> members) {
    Json json;
    // Taken as given, repeated keys included, of which find sees the first.
    json.storage_.emplace<Members>(members);
    return json;
}

bool Json::asBool(bool fallback) const {
    const bool* value = std::get_if<bool>(&storage_);
    return value ? *value : fallback;
}

int Json::asInt(int fallback) const {
    const int64_t value = asInt64(fallback);
    // With no fallback given, 3.9 is cut to 3, and 3000000000 gives 0 because it does not fit a
    // 32-bit int.
    return std::in_range<int>(value) ? static_cast<int>(value) : fallback;
}

int64_t Json::asInt64(int64_t fallback) const {
    if (const int64_t* whole = std::get_if<int64_t>(&storage_)) return *whole;
    const double real = asDouble();
    // The bound keeps the cast defined: 2^63 is the first double too large for int64_t. The type
    // is checked as well, because asDouble gives 0 for a non-number.
    return isNumber() && std::abs(real) < 0x1p63 ? static_cast<int64_t>(real) : fallback;
}

float Json::asFloat(float fallback) const {
    const double real = asDouble();
    // Tested before the cast, since narrowing a double beyond the range of float is undefined:
    // 1e39 gives the fallback.
    return isNumber() && std::abs(real) <= std::numeric_limits<float>::max() ? static_cast<float>(real) : fallback;
}

double Json::asDouble(double fallback) const {
    // Beyond 2^53 a whole number may be rounded here, so exact values need asInt64.
    if (const int64_t* whole = std::get_if<int64_t>(&storage_)) return static_cast<double>(*whole);
    const double* real = std::get_if<double>(&storage_);
    return real ? *real : fallback;
}

std::string Json::asString(std::string_view fallback) const {
    const std::string* text = std::get_if<std::string>(&storage_);
    return text ? *text : std::string(fallback);
}

const Json& Json::operator[](std::string_view key) const {
    const Json* value = find(key);
    return value ? *value : nullJson();
}

const Json& Json::operator[](size_t index) const {
    const Items& all = items();
    return index < all.size() ? all[index] : nullJson();
}

const Json* Json::find(std::string_view key) const {
    const Members& all = members();
    const auto member = std::ranges::find(all, key, &Member::key);
    return member == all.end() ? nullptr : &member->value;
}

Json* Json::find(std::string_view key) {
    // A match always lies inside this non-const value, because the shared empty list has nothing
    // to find, so const can be cast away.
    return const_cast<Json*>(std::as_const(*this).find(key));
}

size_t Json::size() const {
    // Anything but a container counts 0, a string too, whatever its length.
    return isArray() ? items().size() : members().size();
}

const std::vector<Json>& Json::items() const {
    static const Items none;
    const Items* all = std::get_if<Items>(&storage_);
    return all ? *all : none;
}

const std::vector<Json::Member>& Json::members() const {
    static const Members none;
    const Members* all = std::get_if<Members>(&storage_);
    return all ? *all : none;
}

Json& Json::set(std::string_view key, Json value) {
    // The value is a parameter of its own, so it outlives what edit may move or discard, even if
    // it was copied from this object.
    return edit(key) = std::move(value);
}

Json& Json::edit(std::string_view key) {
    // Comes before the search, since the append below needs a member list to add to.
    Members& all = become<Members>();
    if (Json* value = find(key)) return *value;
    return all.emplace_back(std::string(key), Json()).value;
}

bool Json::erase(std::string_view key) {
    // Does not use become: erasing from another type leaves it untouched and gives false. Every
    // member with the key goes, not just the first.
    Members* all = std::get_if<Members>(&storage_);
    return all && std::erase_if(*all, [key](const Member& member) { return member.key == key; }) > 0;
}

Json& Json::push(Json value) {
    return editItems().emplace_back(std::move(value));
}

std::vector<Json>& Json::editItems() {
    return become<Items>();
}

bool Json::operator==(const Json& other) const {
    // The variant calls different alternatives unequal, so a whole and a real number are compared
    // as doubles: 1 equals 1.0. Two whole numbers are still compared exactly. Containers compare
    // their elements through this operator, so the rule holds at any depth, and members must also
    // match in order.
    if (isNumber() && other.isNumber() && type() != other.type()) return asDouble() == other.asDouble();
    return storage_ == other.storage_;
}

}  // namespace velmora
