#include <stdexcept>

// RapidJSON asserts on some malformed input, which must be an error rather than the end of the process.
#define RAPIDJSON_ASSERT(condition) ((condition) ? void() : throw std::invalid_argument("Malformed value."))
#include <fmt/core.h>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <charconv>

#include "engine/core/json.h"

namespace velmora {

/// Grows a Json tree from the reader's events.
class JsonBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, JsonBuilder> {
public:
    bool Null() { return add({}); }
    bool Bool(bool value) { return add(value); }
    bool String(const char* text, size_t length, bool) { return add(std::string(text, length)); }
    bool StartObject() { return open(Json::object()); }
    bool StartArray() { return open(Json::array()); }
    bool EndObject(size_t) { return close(); }
    bool EndArray(size_t) { return close(); }

    bool Key(const char* text, size_t length, bool) {
        open_.back().members_.push_back({std::string(text, length), Json()});
        return true;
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

    Json root;
    const char* refusal = nullptr;

private:
    bool add(Json value) {
        if (open_.empty()) {
            root = std::move(value);
        } else if (open_.back().isArray()) {
            open_.back().push(std::move(value));
        } else {
            open_.back().members_.back().value = std::move(value);
        }
        return true;
    }

    bool open(Json container) {
        open_.push_back(std::move(container));
        if (open_.size() > Json::kMaxDepth) refusal = "Nested too deeply.";
        return !refusal;
    }

    bool close() {
        Json container = std::move(open_.back());
        open_.pop_back();
        return add(std::move(container));
    }

    std::vector<Json> open_;
};

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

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
    rapidjson::MemoryStream stream(text.data(), text.size());
    JsonBuilder builder;
    std::string reason;
    try {
        const auto result = rapidjson::Reader().Parse<rapidjson::kParseNumbersAsStringsFlag>(stream, builder);
        if (result) return std::move(builder.root);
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
