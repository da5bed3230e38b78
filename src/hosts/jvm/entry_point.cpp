// The native methods of the Java class HostActivity:
//
//     native boolean nativeStart(String assets, String saves, String analyticsKey, String gameServer,
//                                String accountServer);
//     native void nativeStop();

#include <SDL.h>
#include <jni.h>

#include <filesystem>

#include "app/game_application.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/gfx/screen.h"
#include "engine/host/window_loop.h"
#include "hosts/jvm/jni_host_bridge.h"

namespace velmora {
namespace {

constexpr PixelSize kWindowSize{1200, 720};

std::string toString(JNIEnv& java, jstring text) {
    const char* bytes = text ? java.GetStringUTFChars(text, nullptr) : nullptr;
    if (!bytes) return {};
    std::string copy = bytes;
    java.ReleaseStringUTFChars(text, bytes);
    return copy;
}

bool runGame() {
    std::filesystem::create_directories(writableFolder());
    const auto screen = Screen::open(Screen::Mode::Window, kWindowSize, "My Game");
    if (!screen) return false;
    GameApplication application;
    return WindowLoop(*screen, application).run();
}

}  // namespace

/// Runs the game on the calling thread until it ends. False if it could not start.
extern "C" JNIEXPORT jboolean JNICALL Java_HostActivity_nativeStart(JNIEnv* java, jobject, jstring assets,
                                                                    jstring saves, jstring analyticsKey,
                                                                    jstring gameServer, jstring accountServer) {
    logDebug("main: nativeStart");
    setAssetFolder(toString(*java, assets));
    setWritableFolder(toString(*java, saves));
    settings() = {.analyticsKey = toString(*java, analyticsKey),
                  .gameServer = toString(*java, gameServer),
                  .accountServer = toString(*java, accountServer)};
    install(std::make_unique<JniHostBridge>(*java));
    try {
        return runGame();
    } catch (const std::exception& error) {
        // A C++ exception must not unwind into the virtual machine.
        logError("{}", error.what());
        return false;
    }
}

/// Asks a running game to save and end. Any thread may call it.
extern "C" JNIEXPORT void JNICALL Java_HostActivity_nativeStop(JNIEnv*, jobject) {
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
}

}  // namespace velmora
