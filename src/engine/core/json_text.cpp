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
/// move once into a container of just the size the reader counted. A lenient builder puts a null in the place of
/// what it cannot hold, and counts it.
class JsonBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, JsonBuilder> {
public:
    explicit JsonBuilder(bool lenient) : lenient_(lenient) {}

    bool Null() { return add(std::monostate()); }
    bool Bool(bool value) { return add(value); }
    bool StartObject() { return open(); }
    bool StartArray() { return open(); }

    bool String(const char* text, size_t length, bool) {
        if (lenient_ && !isText({text, length})) return drop();
        return add(std::string(text, length));
    }

    bool Key(const char* text, size_t length, bool) {
        if (!tooDeep()) keys_.emplace_back(text, length);
        return true;
    }

    bool EndObject(size_t memberCount) {
        if (tooDeep()) return closeUnheld();
        const auto count = static_cast<std::ptrdiff_t>(memberCount);
        const auto keys = keys_.end() - count;
        auto value = values_.end() - count;
        Json::Members members;
        members.reserve(memberCount);
        for (auto key = keys; key != keys_.end(); ++key, ++value) {
            if (lenient_ && !isText(*key)) {
                ++dropped;
            } else {
                members.emplace_back(std::move(*key), std::move(*value));
            }
        }
        keys_.erase(keys, keys_.end());
        return close(count, std::move(members));
    }

    bool EndArray(size_t elementCount) {
        if (tooDeep()) return closeUnheld();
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
    int dropped = 0;

private:
    template <class Alternative>
    bool add(Alternative value) {
        if (!tooDeep()) values_.emplace_back(Json::Parts(), std::move(value));
        return true;
    }

    bool drop() {
        if (!tooDeep()) ++dropped;
        return add(std::monostate());
    }

    bool open() {
        if (++depth_ <= Json::kMaxDepth || lenient_) return true;
        refusal = "Nested too deeply.";
        return false;
    }

    /// Inside a container nested too deeply, which a lenient builder passes over.
    bool tooDeep() const { return depth_ > Json::kMaxDepth; }

    /// The outermost of the containers passed over stands as one null.
    bool closeUnheld() {
        --depth_;
        return tooDeep() || drop();
    }

    /// Replaces the container's `count` values, already moved from, by the container itself.
    template <class Container>
    bool close(std::ptrdiff_t count, Container container) {
        --depth_;
        values_.erase(values_.end() - count, values_.end());
        return add(std::move(container));
    }

    /// Well-formed UTF-8: no stray or overlong sequence, no surrogate and nothing beyond U+10FFFF.
    static bool isText(std::string_view text) {
        for (std::size_t at = 0; at < text.size();) {
            const auto byte = [&](std::size_t offset) {
                return at + offset < text.size() ? static_cast<unsigned char>(text[at + offset]) : 0u;
            };
            const unsigned lead = byte(0);
            const auto follows = [&](std::size_t count, unsigned low, unsigned high) {
                if (byte(1) < low || byte(1) > high) return false;
                for (std::size_t offset = 2; offset <= count; ++offset) {
                    if ((byte(offset) & 0xC0) != 0x80) return false;
                }
                at += count + 1;
                return true;
            };
            if (lead < 0x80) {
                ++at;
            } else if (!(lead >= 0xC2 && lead <= 0xDF   ? follows(1, 0x80, 0xBF)
                         : lead == 0xE0                 ? follows(2, 0xA0, 0xBF)
                         : lead == 0xED                 ? follows(2, 0x80, 0x9F)
                         : lead >= 0xE1 && lead <= 0xEF ? follows(2, 0x80, 0xBF)
                         : lead == 0xF0                 ? follows(3, 0x90, 0xBF)
                         : lead >= 0xF1 && lead <= 0xF3 ? follows(3, 0x80, 0xBF)
                         : lead == 0xF4                 ? follows(3, 0x80, 0x8F)
                                                        : false)) {
                return false;
            }
        }
        return true;
    }

    bool lenient_;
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

/// `prepare` mends the text first, and says how many values it dropped.
template <unsigned Flags>
std::optional<Json> parseWith(std::string_view text, JsonBuilder& builder, std::string* error,
                              int (*prepare)(std::string&)) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    // Read in place, in a copy: the reader then hands over strings and numbers where they stand, rather than first
    // copying each onto a stack of its own. It takes the copy's closing NUL, like any NUL byte, for the end.
    std::string buffer(text);
    if (prepare) builder.dropped = prepare(buffer);
    rapidjson::InsituStringStream stream(buffer.data());
    std::string reason;
    try {
        const auto result = rapidjson::Reader().Parse<Flags>(stream, builder);
        if (result) return builder.root();
        reason = builder.refusal ? builder.refusal : rapidjson::GetParseError_En(result.Code());
    } catch (const std::invalid_argument& failure) {
        reason = failure.what();
    }
    if (error) *error = fmt::format("at byte {}: {}", stream.Tell(), reason);
    return std::nullopt;
}

/// The code unit of the escape "\uXXXX" that starts at `at`, if one does.
std::optional<unsigned> escapedUnit(std::string_view text, std::size_t at) {
    if (text.size() < at + 6 || text.substr(at, 2) != "\\u") return std::nullopt;
    unsigned unit = 0;
    const char* digits = text.data() + at + 2;
    const auto read = std::from_chars(digits, digits + 4, unit, 16);
    if (read.ec != std::errc() || read.ptr != digits + 4) return std::nullopt;
    return unit;
}

/// Walks a string from just after its opening quote, and gives where it ends. An escaped first half of a surrogate
/// pair that has no second half becomes bytes that are no UTF-8, so that the string reads as any other that is no
/// text. A lone second half the reader lets through, and the builder finds it.
std::size_t pastString(std::string& text, std::size_t at) {
    const auto isFirstHalf = [](std::optional<unsigned> unit) { return unit && *unit >= 0xD800 && *unit <= 0xDBFF; };
    const auto isSecondHalf = [](std::optional<unsigned> unit) { return unit && *unit >= 0xDC00 && *unit <= 0xDFFF; };
    while (at < text.size() && text[at] != '"') {
        if (text[at] != '\\') {
            ++at;
        } else if (!isFirstHalf(escapedUnit(text, at))) {
            at += 2;
        } else if (isSecondHalf(escapedUnit(text, at + 6))) {
            at += 12;
        } else {
            text.replace(at, 6, 6, '\xFF');
            at += 6;
        }
    }
    return at + 1;
}

// The reader gives up on the whole text at a number beyond the range of a double, and at the first half of a
// surrogate pair that has no second (see pastString). Such a number becomes a null, padded with spaces to its length.
// Gives how many numbers it replaced.
int blankWhatCannotBeHeld(std::string& text) {
    constexpr std::string_view kNull = "null";
    int blanked = 0;
    for (std::size_t at = 0; at < text.size();) {
        if (text[at] == '"') {
            at = pastString(text, at + 1);
            continue;
        }
        if (text[at] != '-' && (text[at] < '0' || text[at] > '9')) {
            ++at;
            continue;
        }
        const std::size_t length = std::min(text.find_first_not_of("+-.0123456789eE", at), text.size()) - at;
        double real = 0;
        const char* number = text.data() + at;
        // Every number of fewer characters fits.
        if (length >= kNull.size() &&
            std::from_chars(number, number + length, real).ec == std::errc::result_out_of_range) {
            text.replace(at, length, std::string(kNull).append(length - kNull.size(), ' '));
            ++blanked;
        }
        at += length;
    }
    return blanked;
}

}  // namespace

std::optional<Json> Json::parse(std::string_view text, std::string* error) {
    JsonBuilder builder(false);
    return parseWith<kParseFlags>(text, builder, error, nullptr);
}

std::optional<Json> Json::parseLeniently(std::string_view text, int& dropped, std::string* error) {
    // Nesting is not bounded here, so the reader must not recurse.
    JsonBuilder builder(true);
    auto json = parseWith<kParseFlags | rapidjson::kParseIterativeFlag>(text, builder, error, blankWhatCannotBeHeld);
    dropped = builder.dropped;
    return json;
}

std::string Json::dump() const {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    write(*this, writer);
    return {buffer.GetString(), buffer.GetSize()};
}

}  // namespace velmora
