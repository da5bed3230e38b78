/*
 * Holds the settings and one replaceable instance of each service, whose default methods write a
 * debug line or, for the sim type, return 0. Callers reach a service through its accessor, which
 * looks at the holder on every call, so an installed subclass takes over from the next call on.
 * Installing destroys the service that was there before, so a reference kept from an accessor must
 * not be used afterwards.
 */
#include "data/services.h"

#include "engine/core/log.h"

namespace velmora {
namespace {

// Each service type gets its own static pointer, filled with the default implementation on first
// use, so an accessor works even when nothing was installed. It returns the pointer by reference
// so that `install` can assign through it.
template <class Service>
std::unique_ptr<Service>& installed() {
    static auto service = std::make_unique<Service>();
    return service;
}

}  // namespace

int HostBridge::getSimtype() {
    return 0;
}
void HostBridge::setUserid(const std::string&) {
    logDebug("host: setUserid");
}
void HostBridge::showAD() {
    logDebug("host: showAD");
}
void HostBridge::showBanner() {
    logDebug("host: showBanner");
}
void HostBridge::closeBanner() {
    logDebug("host: closeBanner");
}

// The application key is left unnamed and stays out of the log.
void Analytics::start(std::string_view, std::string_view channel) {
    logDebug("analytics: start on {}", channel);
}
void Analytics::enterBackground() {
    logDebug("analytics: background");
}
void Analytics::enterForeground() {
    logDebug("analytics: foreground");
}
void Analytics::startLevel(const StageId& stage) {
    logDebug("analytics: start {}", levelName(stage));
}
void Analytics::finishLevel(const StageId& stage) {
    logDebug("analytics: finish {}", levelName(stage));
}
void Analytics::failLevel(const StageId& stage) {
    logDebug("analytics: fail {}", levelName(stage));
}
void Analytics::setUserLevel(int level) {
    logDebug("analytics: level {}", level);
}
void Analytics::buy(std::string_view item, int amount, double price) {
    logDebug("analytics: buy {} x{} for {}", item, amount, price);
}
void Analytics::use(std::string_view item, int amount, double price) {
    logDebug("analytics: use {} x{} worth {}", item, amount, price);
}
void Analytics::bonus(std::string_view item, int amount, double price, int source) {
    logDebug("analytics: bonus {} x{} worth {} from {}", item, amount, price, source);
}
void Analytics::bonus(double coins, int source) {
    logDebug("analytics: bonus of {} coins from {}", coins, source);
}
// Packs the three numbers into decimal digits: area 4, stage 5, hell gives 400 + 50 + 3, so
// "stage453". Names stay distinct only while stage and difficulty are below 10.
std::string Analytics::levelName(const StageId& stage) {
    return fmt::format("stage{}", stage.area * 100 + stage.stage * 10 + static_cast<int>(stage.difficulty));
}

void SceneFlow::goToTown(TownMode mode) {
    logDebug("flow: town in mode {}", static_cast<int>(mode));
}
void SceneFlow::goToWorldMap() {
    logDebug("flow: world map");
}
void SceneFlow::goToNextRoom() {
    logDebug("flow: next room");
}
void SceneFlow::storyClosed(int plot) {
    logDebug("flow: story {} closed", plot);
}
void SceneFlow::uploadSurvivalScore() {
    logDebug("flow: upload the score");
}

Settings& settings() {
    static Settings instance;
    return instance;
}
HostBridge& hostBridge() {
    return *installed<HostBridge>();
}
Analytics& analytics() {
    return *installed<Analytics>();
}
SceneFlow& sceneFlow() {
    return *installed<SceneFlow>();
}

// The service must not be null, because the accessors dereference the holder without a check.
void install(std::unique_ptr<HostBridge> service) {
    installed<HostBridge>() = std::move(service);
}
void install(std::unique_ptr<Analytics> service) {
    installed<Analytics>() = std::move(service);
}
void install(std::unique_ptr<SceneFlow> service) {
    installed<SceneFlow>() = std::move(service);
}

}  // namespace velmora
