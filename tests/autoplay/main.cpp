/*
 * Runs one named scenario from the command line and turns its outcome into an exit code. main
 * parses and checks the options, then play sets up logging, assets and the clock, builds the
 * Playthrough and prints either the scenario's summary or the failure that it threw.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>

#include "autoplay/scenario.h"
#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "engine/core/log.h"

namespace velmora {
namespace {

constexpr LocalTime kNoon{.year = 2024, .dayOfYear = 100, .hour = 12};

int play(const std::string& name, const PlayOptions& options) {
    // Line buffering lets each line out at once even when the output goes to a pipe or a file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    setLogLevel(std::getenv("VELMORA_TRACE") ? LogLevel::Debug : LogLevel::Warn);
    setAssetFolder(programFolder() + "assets");
    // A fixed date keeps whatever depends on the day the same in every run.
    setLocalTime(kNoon);
    try {
        Playthrough playthrough(options);
        // The scenario runs while the arguments are evaluated, so a failure skips this line and
        // goes to the handler.
        fmt::print("{} (seed {}) passed: {}\n", name, options.seed, Scenario::all().at(name)(playthrough));
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        fmt::print("{} (seed {}) FAILED: {}\n", name, options.seed, failure.what());
        return EXIT_FAILURE;
    }
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
    using namespace velmora;
    PlayOptions options;
    std::string name;
    std::string size = "1200x720";
    std::pair part{1, 1};

    CLI::App app("Plays Velmora by touches, on a virtual clock.", "velmora-autoplay");
    app.add_option("scenario", name, "What to play")->required()->check(CLI::IsMember(Scenario::all()));
    app.add_option("--seed", options.seed, "The same seed gives the same game");
    app.add_option("--save-dir", options.saveFolder, "Keep the save here; a scenario may erase it")->type_name("DIR");
    // An empty string tells CLI11 that the value is accepted; other text becomes the error
    // message.
    app.add_option("--size", size, "The size of the screen")->type_name("WxH")->check([](const std::string& text) {
        return PixelSize::parse(text) ? "" : "must be like 1200x720";
    });
    app.add_option("--shots", options.shotFolder, "Save a picture of each notable moment")->type_name("DIR");
    app.add_option("--part", part, "Play only one share of the scenario, such as 2/4")->delimiter('/');
    CLI11_PARSE(app, argc, argv);

    options.size = *PixelSize::parse(size);
    std::tie(options.part, options.parts) = part;
    // Also rejects 1/0, so `parts` is at least 1 when takesNextPiece divides by it. 2/4 passes as
    // part 2 of 4.
    if (options.part < 1 || options.part > options.parts) return app.exit(CLI::ValidationError("--part: no such part"));
    return play(name, options);
}
