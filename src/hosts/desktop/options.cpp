/*
 * Turns the command line into DesktopOptions or an exit status. Both public functions register the
 * flags through addFlags, so the list of names follows the parser by itself. Size and log level
 * arrive as text in FlagValues, are checked while parsing and are converted once it has succeeded.
 */
#include "hosts/desktop/options.h"

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "engine/core/files.h"
#include "hosts/desktop/help.h"

namespace velmora {
namespace {

const std::map<std::string, LogLevel> kLogLevels{
    {"debug", LogLevel::Debug}, {"info", LogLevel::Info}, {"warn", LogLevel::Warn}, {"error", LogLevel::Error}};

std::string userDataFolder() {
    // An empty variable counts as unset. With neither variable set, the result is
    // "./.local/share".
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return data;
    const char* home = std::getenv("HOME");
    return fmt::format("{}/.local/share", home ? home : ".");
}

/// What the flags write to, before it is checked and converted.
struct FlagValues {
    DesktopOptions options{.assets = programFolder() + "assets", .saveFolder = userDataFolder() + "/velmora"};
    // Written from the default size, so leaving out --size still gives text that can be parsed.
    std::string size = fmt::format("{}x{}", options.size.width, options.size.height);
    std::string logLevel = "warn";
};

// The words for each flag are in the help, which is printed whole.
void addFlags(CLI::App& app, FlagValues& values) {
    // CLI11 keeps references to these fields, so `values` must stay in place for as long as `app`
    // parses.
    DesktopOptions& options = values.options;
    app.add_option("--size", values.size)->check([](const std::string& text) {
        return PixelSize::parse(text) ? "" : "must be like 1200x720";
    });
    app.add_flag("--fullscreen", options.fullscreen);
    app.add_option("--assets", options.assets);
    app.add_option("--save-dir", options.saveFolder);
    app.add_option("--log-level", values.logLevel)->check(CLI::IsMember(kLogLevels));
    app.add_option("--game-server", options.gameServer);
    app.add_option("--account-server", options.accountServer);
}

}  // namespace

std::variant<DesktopOptions, int> parseOptions(int argc, const char* const* argv) {
    FlagValues values;
    CLI::App app;
    addFlags(app, values);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp is itself a ParseError, so it has to be caught first for kHelp to be
        // printed.
        fmt::print("{}", kHelp);
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    }
    DesktopOptions& options = values.options;
    // The check on --size has already refused text that does not parse.
    options.size = *PixelSize::parse(values.size);
    options.logLevel = kLogLevels.at(values.logLevel);
    return options;
}

std::vector<std::string> flagNames() {
    FlagValues values;
    CLI::App app;
    addFlags(app, values);
    std::vector<std::string> names;
    // These include the help flag that CLI11 adds by itself.
    for (const CLI::Option* option : app.get_options()) {
        for (const std::string& name : option->get_snames()) names.push_back("-" + name);
        for (const std::string& name : option->get_lnames()) names.push_back("--" + name);
    }
    return names;
}

}  // namespace velmora
