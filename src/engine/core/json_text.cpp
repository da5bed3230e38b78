#include <stdexcept>

// RapidJSON asserts on some malformed input, which must be an error rather than the end of the process.
#define RAPIDJSON_ASSERT(condition) ((condition) ? void() : throw std::invalid_argument("Malformed value."))
#include <fmt/core.h>
#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <charconv>

#include "engine/core/json.h"

namespace velmora {

/// Grows a Json tree from the reader's events. Values and keys wait on stacks until their container closes, and then
/// move once into a container of just the size the reader counted.
class JsonBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, JsonBuilder> {
public:
    bool Null() { return add(std::monostate()); }
    bool Bool(bool value) { return add(value); }
    bool String(const char* text, size_t length, bool) { return add(std::string(text, length)); }
    bool StartObject() { return open(); }
    bool StartArray() { return open(); }

    bool Key(const char* text, size_t length, bool) {
        keys_.emplace_back(text, length);
        return true;
    }

    bool EndObject(size_t memberCount) {
        const auto count = static_cast<std::ptrdiff_t>(memberCount);
        const auto keys = keys_.end() - count;
        auto value = values_.end() - count;
        Json::Members members;
        members.reserve(memberCount);
        for (auto key = keys; key != keys_.end(); ++key) members.emplace_back(std::move(*key), std::move(*value++));
        keys_.erase(keys, keys_.end());
        return close(count, std::move(members));
    }

    bool EndArray(size_t elementCount) {
        const auto count = static_cast<std::ptrdiff_t>(elementCount);
        const auto items = values_.end() - count;
        return close(count, Json::Items(std::make_move_iterator(items), std::make_move_iterator(values_.end())));
    }

    // Numbers are converted here, because the reader's own conversion is inexact or, at full precision, unsafe.
    bool RawNumber(const char* text, size_t length, bool) {
        const char* end = text + length;
        int64_t whole = 0;
        if (const auto read = std::from_chars(text, end, whole); read.ec == std::errc() && read.ptr == end) {
            return add(whole);
        }
        double real = 0;
        if (std::from_chars(text, end, real).ec == std::errc()) return add(real);
        refusal = "Number out of range.";
        return false;
    }

    /// The whole document, once the reader has accepted it.
    Json root() { return std::move(values_.back()); }

    const char* refusal = nullptr;

private:
    template <class Alternative>
    bool add(Alternative value) {
        values_.emplace_back(Json::Parts(), std::move(value));
        return true;
    }

    bool open() {
        if (++depth_ > Json::kMaxDepth) refusal = "Nested too deeply.";
        return !refusal;
    }

    /// Replaces the container's `count` values, already moved from, by the container itself.
    template <class Container>
    bool close(std::ptrdiff_t count, Container container) {
        --depth_;
        values_.erase(values_.end() - count, values_.end());
        return add(std::move(container));
    }

    int depth_ = 0;
    std::vector<Json> values_;
    std::vector<std::string> keys_;
};

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr unsigned kParseFlags = rapidjson::kParseInsituFlag | rapidjson::kParseNumbersAsStringsFlag;

void write(const Json& json, rapidjson::Writer<rapidjson::StringBuffer>& writer) {
    const auto writeString = [&](const std::string& text) {
        writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
    };
    if (json.isObject()) {
        writer.StartObject();
        for (const auto& [key, value] : json.members()) {
            writeString(key);
            write(value, writer);
        }
        writer.EndObject();
    } else if (json.isArray()) {
        writer.StartArray();
        for (const Json& item : json.items()) write(item, writer);
        writer.EndArray();
    } else if (json.isString()) {
        writeString(json.asString());
    } else if (json.isInt()) {
        writer.Int64(json.asInt64());
    } else if (json.isNumber()) {
        writer.Double(json.asDouble());
    } else if (json.isBool()) {
        writer.Bool(json.asBool());
    } else {
        writer.Null();
    }
}

}  // namespace

std::optional<Json> Json::parse(std::string_view text, std::string* error) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    // Read in place, in a copy: the reader then hands over strings and numbers where they stand, rather than first
    // copying each onto a stack of its own. It takes the copy's closing NUL, like any NUL byte, for the end.
    std::string buffer(text);
    rapidjson::InsituStringStream stream(buffer.data());
    JsonBuilder builder;
    std::string reason;
    try {
        const auto result = rapidjson::Reader().Parse<kParseFlags>(stream, builder);
        if (result) return builder.root();
        reason = builder.refusal ? builder.refusal : rapidjson::GetParseError_En(result.Code());
    } catch (const std::invalid_argument& failure) {
        reason = failure.what();
    }
    if (error) *error = fmt::format("at byte {}: {}", stream.Tell(), reason);
    return std::nullopt;
}

std::string Json::dump() const {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    write(*this, writer);
    return {buffer.GetString(), buffer.GetSize()};
}

}  // namespace velmora
