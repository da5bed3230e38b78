#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/log.h"
#include "engine/gfx/bitmap.h"

namespace velmora {

/// What the command line asks for.
struct DesktopOptions {
    PixelSize size{1200, 720};
    bool fullscreen = false;
    std::string assets;
    std::string saveFolder;
    LogLevel logLevel = LogLevel::Warn;
    std::string gameServer;
    std::string accountServer;
};

/// The options or, once the help or a complaint has been printed, the status to exit with.
std::variant<DesktopOptions, int> parseOptions(int argc, const char* const* argv);

/// Every name of every flag that parseOptions takes, such as "-h" and "--help", for the help to be held against.
std::vector<std::string> flagNames();

}  // namespace velmora
