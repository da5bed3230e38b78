#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <set>
#include <sstream>

#include "engine/core/files.h"
#include "hosts/desktop/options.h"
#include "support/folders.h"
#include "support/process.h"

namespace velmora {
namespace {

using testing::HasSubstr;
using testing::Not;

std::string velmora(std::string_view flags) {
    return fmt::format("env XDG_DATA_HOME={} {}velmora {}", scratchFolder(), programFolder(), flags);
}

void expectRefusal(std::string_view flags, const std::string& hint) {
    const Process::Result result = Process(velmora(flags)).wait();
    EXPECT_NE(result.status, 0) << flags;
    EXPECT_LT(result.status, 128) << flags;
    EXPECT_THAT(result.output, HasSubstr(hint));
}

TEST(Desktop, SaysWhyItCannotStart) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
    expectRefusal("", "no display");
    expectRefusal("--assets /nowhere", "no content pack in /nowhere");
    expectRefusal("--size 12", "1200x720");

    const VirtualDisplay display;
    expectRefusal("--save-dir /dev/null/saves", "cannot be saved in /dev/null/saves");
}

TEST(Desktop, WithNoDisplayPrintsOnlyItsOwnWordOnIt) {
    for (const char* name : {"SDL_VIDEODRIVER", "XDG_RUNTIME_DIR"}) unsetenv(name);
    // An X display that is not there, and Wayland displays that cannot be found.
    for (const auto& [x11, wayland] : {std::pair{":4095", ""}, {"", "wayland-0"}, {":4095", "wayland-0"}}) {
        setenv("DISPLAY", x11, true);
        setenv("WAYLAND_DISPLAY", wayland, true);
        const Process::Result result = Process(velmora("")).wait();
        // The game's line comes first, and no other says that anything went wrong.
        const std::size_t firstLineEnd = result.output.find('\n');
        EXPECT_NE(result.status, 0);
        EXPECT_THAT(result.output.substr(0, firstLineEnd), HasSubstr("no display")) << result.output;
        EXPECT_EQ(result.output.find("error", firstLineEnd), std::string::npos) << result.output;
    }
}

int linesAboutSound(const std::string& output) {
    std::istringstream lines(output);
    int found = 0;
    for (std::string line; std::getline(lines, line);)
        found += line.find("sound") != line.npos || line.find("ALSA") != line.npos;
    return found;
}

/// Sends the search for a sound device through ALSA, to a card that no computer has.
void withNoSoundCard() {
    setenv("SDL_AUDIODRIVER", "alsa", true);
    setenv("ALSA_CARD", "absent", true);
}

/// What the game has printed up to the line that tells that it has no sound device. The sound opens only once the
/// first frame has been shown, so that line also says that it has.
std::string outputUpToSilence(Process& game) {
    std::string output;
    for (std::string line; line.find("No sound device") == line.npos; output += line) {
        line = game.readLine();
        if (line.empty()) {
            ADD_FAILURE() << "The game ended before it was silent:\n" << output;
            break;
        }
    }
    return output;
}

TEST(Desktop, WithNoSoundCardPlaysInSilenceSaysSoOnceAndSavesWhenToldToEnd) {
    const VirtualDisplay display;
    withNoSoundCard();
    Process game(velmora(""));
    std::string output = outputUpToSilence(game);

    const Process::Result result = game.terminate();
    output += result.output;
    EXPECT_EQ(result.status, 0) << output;
    EXPECT_THAT(output, Not(HasSubstr("error")));
    EXPECT_EQ(linesAboutSound(output), 1) << output;
    EXPECT_TRUE(fileExists(scratchFolder() + "velmora/myDB.json"));
}

TEST(Desktop, OpensItsWindowThroughGlxWhereEglCannotBeLoaded) {
    const VirtualDisplay display;
    withNoSoundCard();
    setenv("SDL_VIDEO_EGL_DRIVER", "/nowhere/libEGL.so.1", true);
#ifdef __SANITIZE_ADDRESS__
    // LeakSanitizer's own tracer crashes now and then in a game that has set up both EGL and GLX. Addresses and
    // undefined behaviour are still checked.
    setenv("ASAN_OPTIONS", "detect_leaks=0", true);
#endif
    Process game(velmora("--log-level info"));
    std::string output = outputUpToSilence(game);
    EXPECT_THAT(output, HasSubstr("so the game tries GLX"));

    const Process::Result result = game.terminate();
    output += result.output;
    EXPECT_EQ(result.status, 0) << output;
    EXPECT_THAT(output, Not(HasSubstr("error")));
}

// The flags of the help's lines that start with one, such as "  -h, --help  Print this help".
std::set<std::string> flagsListedIn(const std::string& help) {
    std::set<std::string> flags;
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        for (std::string word; line.starts_with("  -") && words >> word && word.starts_with('-');) {
            if (word.ends_with(',')) word.pop_back();
            flags.insert(word);
        }
    }
    return flags;
}

TEST(Desktop, RunShPrintsTheGamesOwnHelpWhichListsEveryFlag) {
    const Process::Result game = Process(velmora("--help")).wait();
    const Process::Result script = Process(fmt::format("sh {}run.sh --fullscreen --help", sourceFolder())).wait();
    EXPECT_EQ(game.status, 0);
    EXPECT_EQ(script.status, 0);
    EXPECT_EQ(script.output, game.output);

    const std::vector<std::string> names = flagNames();
    EXPECT_EQ(flagsListedIn(game.output), std::set<std::string>(names.begin(), names.end())) << game.output;
}

}  // namespace
}  // namespace velmora
