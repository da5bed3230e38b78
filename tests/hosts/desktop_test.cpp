#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/core/files.h"
#include "support/folders.h"
#include "support/process.h"

namespace velmora {
namespace {

using testing::HasSubstr;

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

TEST(Desktop, PlaysWithNoSoundDeviceAndSavesWhenToldToEnd) {
    const VirtualDisplay display;
    setenv("SDL_AUDIODRIVER", "none", true);
    Process game(velmora("--log-level info"));
    for (std::string line; line.find("No sound device") == line.npos;) ASSERT_NE(line = game.readLine(), "");

    const Process::Result result = game.terminate();
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_THAT(result.output, testing::Not(HasSubstr("error")));
    EXPECT_TRUE(fileExists(scratchFolder() + "velmora/myDB.json"));
}

}  // namespace
}  // namespace velmora
