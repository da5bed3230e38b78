#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <array>
#include <mutex>
#include <utility>

namespace velmora {
namespace {

constexpr size_t kMaxKeptErrors = 100;
constexpr std::array kSpdlogLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};

struct Log {
    Log() {
        logger.set_level(spdlog::level::debug);
        logger.set_pattern("%H:%M:%S.%e %^%l%$: %v");
    }

    spdlog::logger logger{"velmora", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
    std::mutex mutex;
    std::vector<std::string> errors;
    int errorCount = 0;
};

// Never destroyed, so that the destructors of other singletons can still log.
Log& theLog() {
    static Log& log = *std::make_unique<Log>().release();
    return log;
}

}  // namespace

void detail::writeLog(LogLevel level, fmt::string_view format, fmt::format_args args) {
    if (level < logLevel && level != LogLevel::Error) return;
    std::string message = fmt::vformat(format, args);
    Log& log = theLog();
    if (level >= logLevel) log.logger.log(kSpdlogLevels.at(static_cast<size_t>(level)), spdlog::string_view_t(message));
    if (level != LogLevel::Error) return;
    const std::lock_guard lock(log.mutex);
    ++log.errorCount;
    if (log.errors.size() < kMaxKeptErrors) log.errors.push_back(std::move(message));
}

std::vector<std::string> takeLoggedErrors() {
    const std::lock_guard lock(theLog().mutex);
    return std::exchange(theLog().errors, {});
}

int loggedErrorCount() {
    const std::lock_guard lock(theLog().mutex);
    return theLog().errorCount;
}

}  // namespace velmora
