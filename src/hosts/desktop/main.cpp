#include <malloc.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "app/game_application.h"
#include "data/services.h"
#include "engine/core/files.h"
#include "engine/gfx/screen.h"
#include "hosts/desktop/arena_process.h"
#include "hosts/desktop/hud_keys.h"
#include "hosts/desktop/options.h"

namespace velmora {
namespace {

constexpr auto kTitle = "星砂物语 Velmora";
constexpr auto kSignOfAPack = "hero.json";
constexpr int kLargeBlockBytes = 1 << 20;

bool findAssets(const std::string& folder) {
    setAssetFolder(folder);
    if (assetExists(kSignOfAPack)) return true;
    logError("There is no content pack in {} (tried {}). Bake one with ./run.sh, or name one with --assets DIR.",
             folder, assetPath(kSignOfAPack));
    return false;
}

bool prepareSaveFolder(const std::string& folder) {
    setWritableFolder(folder);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error && access(folder.c_str(), W_OK) == 0) return true;
    logError("The game cannot be saved in {} ({}). Name another folder with --save-dir DIR.", folder,
             error ? error.message() : std::strerror(errno));
    return false;
}

std::string withoutFinalSlash(std::string url) {
    while (url.ends_with('/')) url.pop_back();
    return url;
}

bool play(const DesktopOptions& options) {
    setLogLevel(options.logLevel);
    if (!findAssets(options.assets) || !prepareSaveFolder(options.saveFolder)) return false;

    settings().gameServer = withoutFinalSlash(options.gameServer);
    settings().accountServer = withoutFinalSlash(options.accountServer);
    std::optional<ArenaProcess> arena;
    if (options.gameServer.empty() || options.accountServer.empty()) arena.emplace();
    GameApplication game;
    // The driver takes a while to open a screen. A window's size is known before it opens, so the game starts
    // meanwhile; a full screen's is not.
    std::future<bool> launched;
    if (!options.fullscreen) launched = launchAhead(game, options.size.asSize());
    const auto screen =
        Screen::open(options.fullscreen ? Screen::Mode::Fullscreen : Screen::Mode::Window, options.size, kTitle);
    if (!screen) {
        // The game must not end while it is being launched.
        if (launched.valid()) launched.wait();
        return false;
    }
    HudKeys keys;
    return WindowLoop(*screen, game, &keys).run(std::move(launched));
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
    // Left to itself, the allocator learns to keep the large blocks that pictures are decoded in.
    mallopt(M_MMAP_THRESHOLD, velmora::kLargeBlockBytes);
    const auto parsed = velmora::parseOptions(argc, argv);
    if (const int* status = std::get_if<int>(&parsed)) return *status;
    return velmora::play(std::get<velmora::DesktopOptions>(parsed)) ? EXIT_SUCCESS : EXIT_FAILURE;
}
