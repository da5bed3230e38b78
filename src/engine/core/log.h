#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

enum class LogLevel { Debug, Info, Warn, Error, Off };

namespace detail {
inline LogLevel logLevel = LogLevel::Info;
void writeLog(LogLevel level, fmt::string_view format, fmt::format_args args);
}  // namespace detail

inline void setLogLevel(LogLevel level) {
    detail::logLevel = level;
}

/// Text from outside, fit for one line of the log: valid UTF-8 stays as it is, while backslashes, control characters,
/// line separators and bytes that are not UTF-8 become escapes (`\\`, `\n`, `\u2028`, `\xff`).
std::string printable(std::string_view text);

/// The errors logged since the last call, oldest first, whatever the level. Only the first hundred are kept.
std::vector<std::string> takeLoggedErrors();
/// How many errors this process has logged.
int loggedErrorCount();

template <class... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... args) {
    if (detail::logLevel == LogLevel::Debug) detail::writeLog(LogLevel::Debug, format, fmt::make_format_args(args...));
}

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    detail::writeLog(LogLevel::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void logWarn(fmt::format_string<Args...> format, Args&&... args) {
    detail::writeLog(LogLevel::Warn, format, fmt::make_format_args(args...));
}

/// For real faults only: an error that a test does not expect fails it.
template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    detail::writeLog(LogLevel::Error, format, fmt::make_format_args(args...));
}

}  // namespace velmora
