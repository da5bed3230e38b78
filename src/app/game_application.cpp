/*
 * Starts the game for a host and passes on its moves to the background and back. prepare can
 * decode pictures ahead of launch; launch sets the window size and interface scale, loads the
 * data, installs the GameFlow and enters the home scene. Both derive the design size from the
 * frame through designSizeFor, so they agree on the scale.
 */
#include "app/game_application.h"

#include <cmath>

#include "app/game_flow.h"
#include "data/global.h"
#include "data/save/data_base.h"
#include "data/services.h"
#include "data/startup.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/gfx/image.h"
#include "engine/gfx/page.h"
#include "engine/scene/director.h"
#include "town/home/home_city_scene.h"

namespace velmora {
namespace {

constexpr Size kBaseSize{800, 480};
constexpr std::string_view kAnalyticsChannel = "quorbgame";

// The engine draws loose pictures where a pack has no index, but the game's pack is baked with one.
void requirePictureIndex() {
    if (const auto fault = Image::indexFault()) throw StartupError(*fault);
}

}  // namespace

// The side that is relatively longer keeps its base length and the other shrinks: 1600×1200 gives
// ratios 2 and 2.5, hence 640×480, and 1600×900 gives 800×450.
Size designSizeFor(Size frame) {
    const float rx = frame.width / kBaseSize.width;
    const float ry = frame.height / kBaseSize.height;
    if (rx > ry) return {kBaseSize.width, std::trunc(kBaseSize.height * ry / rx)};
    return {std::trunc(kBaseSize.width * rx / ry), kBaseSize.height};
}

GameApplication::~GameApplication() {
    dataBase().upDataDB();
}

void GameApplication::prepare(Size frame) {
    const Size design = designSizeFor(frame);
    // Pixels of the frame for one design point: 1600×1200 over 640×480 gives 2.5.
    decodePagesFor(std::min(frame.width / design.width, frame.height / design.height));
    // Without its pictures the opening would only list what it lacks; the launch says why instead.
    if (!Image::indexFault()) HomeCityScene::prepareOpening();
}

bool GameApplication::launch(Size frame) {
    analytics().start(settings().analyticsKey, kAnalyticsChannel);

    const Size design = designSizeFor(frame);
    logDebug("W{0} = {1},H{0} = {2}", design.height < kBaseSize.height ? 1 : 2, design.width, design.height);
    director().setWindowSize(design);
    // 1 when the design size is the full base size, less on other shapes: 640×480 gives 0.8.
    global().uiScale = std::min(design.width / kBaseSize.width, design.height / kBaseSize.height);

    try {
        // The index is tested before any data is loaded. Its fault is thrown as a StartupError, so
        // it ends in the same log line and false result as a fault in loadGame.
        requirePictureIndex();
        loadGame();
    } catch (const StartupError& error) {
        logError("The game cannot start: {}", error.what());
        return false;
    }
    install(std::make_unique<GameFlow>());
    HomeCityScene::enter(TownMode::FirstLaunch, 0);
    return true;
}

void GameApplication::enterBackground() {
    analytics().enterBackground();
    director().setStopped(true);
    audio::pauseMusic();
}

void GameApplication::enterForeground() {
    analytics().enterForeground();
    director().setStopped(false);
    // The scene runs again in any case, but music stays paused for a player who has switched the
    // sound off.
    if (global().getSoundState()) audio::resumeMusic();
}

}  // namespace velmora
