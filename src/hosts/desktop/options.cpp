#include "hosts/desktop/options.h"

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "engine/core/files.h"

namespace velmora {
namespace {

constexpr auto kKeyHelp =
    "Keys in battle: A/D or Left/Right move, J attacks, U/I/O use skills, Tab turns the skill page, 1/2/3 drink "
    "potions,\nW or Up takes an exit or a ladder, P pauses. Esc is the Back key.";

const std::map<std::string, LogLevel> kLogLevels{
    {"debug", LogLevel::Debug}, {"info", LogLevel::Info}, {"warn", LogLevel::Warn}, {"error", LogLevel::Error}};

std::string userDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return data;
    const char* home = std::getenv("HOME");
    return fmt::format("{}/.local/share", home ? home : ".");
}

}  // namespace

std::variant<DesktopOptions, int> parseOptions(int argc, const char* const* argv) {
    DesktopOptions options{.assets = programFolder() + "assets", .saveFolder = userDataFolder() + "/velmora"};
    std::string size = fmt::format("{}x{}", options.size.width, options.size.height);
    std::string logLevel = "warn";

    CLI::App app("Velmora (星砂物语), a side-scrolling action role-playing game.", "velmora");
    app.footer(kKeyHelp);
    app.option_defaults()->always_capture_default();
    app.add_option("--size", size, "The size of the window")->type_name("WxH")->check([](const std::string& text) {
        return PixelSize::parse(text) ? "" : "must be like 1200x720";
    });
    app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    app.add_option("--assets", options.assets, "The content pack")->type_name("DIR");
    app.add_option("--save-dir", options.saveFolder, "Where the game is saved")->type_name("DIR");
    app.add_option("--log-level", logLevel, "How much to print")->check(CLI::IsMember(kLogLevels));
    app.add_option("--game-server", options.gameServer, "A game server, in place of the local one")->type_name("URL");
    app.add_option("--account-server", options.accountServer, "An account server, likewise")->type_name("URL");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    }
    options.size = *PixelSize::parse(size);
    options.logLevel = kLogLevels.at(logLevel);
    return options;
}

}  // namespace velmora
