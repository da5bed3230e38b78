#include "engine/core/json.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace velmora {
namespace {

const Json& nullJson() {
    static const Json null;
    return null;
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : type_(Type::Bool), int_(value) {}
Json::Json(int64_t value) : type_(Type::Int), int_(value), real_(static_cast<double>(value)) {}
// JSON has no way to write an infinity or a NaN.
Json::Json(double value) : type_(Type::Real), real_(std::isfinite(value) ? value : 0) {}
Json::Json(std::string value) : type_(Type::String), string_(std::move(value)) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// Taking a copy first makes it safe to assign a value one of its own members.
Json& Json::operator=(Json other) noexcept {
    type_ = other.type_;
    int_ = other.int_;
    real_ = other.real_;
    string_.swap(other.string_);
    items_.swap(other.items_);
    members_.swap(other.members_);
    return *this;
}

Json Json::array(std::vector<Json> items) {
    Json json;
    json.editItems() = std::move(items);
    return json;
}

Json Json::object() {
    return object({});
}

Json Json::object(std::initializer_list<Member> members) {
    Json json;
    json.become(Type::Object);
    json.members_ = members;
    return json;
}

bool Json::asBool(bool fallback) const {
    return isBool() ? int_ != 0 : fallback;
}

int Json::asInt(int fallback) const {
    const int64_t value = asInt64(fallback);
    return std::in_range<int>(value) ? static_cast<int>(value) : fallback;
}

int64_t Json::asInt64(int64_t fallback) const {
    if (isInt()) return int_;
    return isNumber() && std::abs(real_) < 0x1p63 ? static_cast<int64_t>(real_) : fallback;
}

float Json::asFloat(float fallback) const {
    return isNumber() && std::abs(real_) <= std::numeric_limits<float>::max() ? static_cast<float>(real_) : fallback;
}

double Json::asDouble(double fallback) const {
    return isNumber() ? real_ : fallback;
}

std::string Json::asString(std::string_view fallback) const {
    return isString() ? string_ : std::string(fallback);
}

const Json& Json::operator[](std::string_view key) const {
    const Json* value = find(key);
    return value ? *value : nullJson();
}

const Json& Json::operator[](size_t index) const {
    return index < items_.size() ? items_[index] : nullJson();
}

const Json* Json::find(std::string_view key) const {
    const auto member = std::ranges::find(members_, key, &Member::key);
    return member == members_.end() ? nullptr : &member->value;
}

Json* Json::find(std::string_view key) {
    return const_cast<Json*>(std::as_const(*this).find(key));
}

size_t Json::size() const {
    return isArray() ? items_.size() : members_.size();
}

Json& Json::set(std::string_view key, Json value) {
    return edit(key) = std::move(value);
}

Json& Json::edit(std::string_view key) {
    become(Type::Object);
    if (Json* value = find(key)) return *value;
    members_.push_back({std::string(key), Json()});
    return members_.back().value;
}

bool Json::erase(std::string_view key) {
    return std::erase_if(members_, [key](const Member& member) { return member.key == key; }) > 0;
}

Json& Json::push(Json value) {
    return editItems().emplace_back(std::move(value));
}

std::vector<Json>& Json::editItems() {
    become(Type::Array);
    return items_;
}

bool Json::operator==(const Json& other) const {
    if (isNumber() && other.isNumber() && type_ != other.type_) return real_ == other.real_;
    return type_ == other.type_ && int_ == other.int_ && real_ == other.real_ && string_ == other.string_ &&
           items_ == other.items_ && members_ == other.members_;
}

void Json::become(Type type) {
    if (type_ == type) return;
    *this = Json();
    type_ = type;
}

}  // namespace velmora
