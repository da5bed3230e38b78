/*
 * Formats log messages, prints those that pass the current level to stderr, and keeps a bounded
 * list and a running count of errors for the program to query. Errors are recorded even when the
 * level keeps them from being printed. Separately, printable escapes text so that control
 * characters and malformed bytes show up as visible codes on one line.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <array>
#include <mutex>
#include <optional>
#include <utility>

namespace velmora {
namespace {

// Bounds memory between two calls of takeLoggedErrors; later errors are only counted.
constexpr size_t kMaxKeptErrors = 100;
// Indexed by the numeric value of LogLevel, so the order here must follow that enum.
constexpr std::array kSpdlogLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};

struct Log {
    Log() {
        // spdlog drops debug messages by default; writeLog does the filtering instead.
        logger.set_level(spdlog::level::debug);
        logger.set_pattern("%H:%M:%S.%e %^%l%$: %v");
    }

    spdlog::logger logger{"velmora", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
    // Guards the two fields below. The logger needs no help from it, as its sink has a lock of its
    // own.
    std::mutex mutex;
    std::vector<std::string> errors;
    int errorCount = 0;
};

// Never destroyed, so that the destructors of other singletons can still log.
Log& theLog() {
    static Log& log = *std::make_unique<Log>().release();
    return log;
}

/// The character that starts `text` and the bytes it takes, unless they are not well-formed UTF-8.
std::optional<std::pair<char32_t, size_t>> decodeUtf8(std::string_view text) {
    // The text must not be empty.
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return std::pair{char32_t{lead}, size_t{1}};
    // The lead byte tells the length; 0 marks a continuation byte or one that can start nothing.
    const size_t length = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || text.size() < length) return std::nullopt;
    // Drops the length marker from the lead byte, and each later byte adds six bits: E2 82 AC
    // gives 2, then 0x82, then 0x20AC.
    char32_t character = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        character = character << 6 | (next & 0x3F);
    }
    // The smallest character that needs each length, indexed by length. It refuses overlong forms:
    // C0 80 decodes to 0, below the 0x80 that two bytes require.
    constexpr std::array<char32_t, 5> kSmallest{0, 0, 0x80, 0x800, 0x10000};
    if (character < kSmallest[length] || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF))
        return std::nullopt;
    return std::pair{character, length};
}

/// Control characters of both ranges, and the separators that would start a new line.
bool isControl(char32_t character) {
    return character < 0x20 || (character >= 0x7F && character <= 0x9F) || character == 0x2028 || character == 0x2029;
}

}  // namespace

std::string printable(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    while (!text.empty()) {
        const auto decoded = decodeUtf8(text);
        if (!decoded) {
            // Only one byte is skipped, so decoding picks up again at the next and valid text
            // after a bad byte survives.
            shown += fmt::format("\\x{:02x}", static_cast<unsigned char>(text[0]));
            text.remove_prefix(1);
            continue;
        }
        const auto [character, length] = *decoded;
        // Doubled, so that a backslash in the text cannot be mistaken for the start of an escape
        // written here.
        if (character == '\\') {
            shown += "\\\\";
        } else if (character == '\n') {
            shown += "\\n";
        } else if (character < 0x80 && isControl(character)) {
            shown += fmt::format("\\x{:02x}", static_cast<unsigned>(character));
        } else if (isControl(character)) {
            shown += fmt::format("\\u{:04x}", static_cast<unsigned>(character));
        } else {
            shown += text.substr(0, length);
        }
        text.remove_prefix(length);
    }
    return shown;
}

void detail::writeLog(LogLevel level, fmt::string_view format, fmt::format_args args) {
    // Tested before formatting, so a suppressed message costs little. Errors go on, because they
    // must still be recorded.
    if (level < logLevel && level != LogLevel::Error) return;
    std::string message = fmt::vformat(format, args);
    Log& log = theLog();
    // Passed as finished text, so braces in the message are not formatted a second time.
    if (level >= logLevel) log.logger.log(kSpdlogLevels.at(static_cast<size_t>(level)), spdlog::string_view_t(message));
    if (level != LogLevel::Error) return;
    const std::lock_guard lock(log.mutex);
    ++log.errorCount;
    // The message is moved away here, so this has to come after printing.
    if (log.errors.size() < kMaxKeptErrors) log.errors.push_back(std::move(message));
}

std::vector<std::string> takeLoggedErrors() {
    const std::lock_guard lock(theLog().mutex);
    // Leaves an empty list with room for new errors; the count is not reset.
    return std::exchange(theLog().errors, {});
}

int loggedErrorCount() {
    const std::lock_guard lock(theLog().mutex);
    // Includes errors already taken and those past the limit: after 150 errors this gives 150,
    // though at most 100 were kept at a time.
    return theLog().errorCount;
}

}  // namespace velmora
