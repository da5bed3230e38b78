/*
 * Turns the area and the weather level into one running effect. The constructor adds sunshine at
 * once and, unless the weather is fair, picks the effect; update then calls its method each step,
 * and the pacer spaces out the bursts. Rain is the exception: it waits for darkenSky to finish its
 * fade and delay, and until then type_ stays None and update does nothing.
 */
#include "battle/scenery/weather_layer.h"

#include <array>

#include "battle/room/game_map.h"
#include "battle/scenery/area.h"
#include "battle/scenery/particles.h"
#include "engine/core/log.h"
#include "engine/gfx/image.h"
#include "engine/scene/director.h"
#include "engine/skeleton/armature.h"

namespace velmora {
namespace {

struct Intensity {
    int skyDarkness;
    int dropsPerBurst;
    bool lightning;
    std::uint32_t stormIntervalMillis;
    int sandOpacity;
};
// The row number is the weather level. Level 0 has no drops, so in plains and jungle it brings a
// darker sky and no rain.
constexpr std::array<Intensity, 4> kIntensityByLevel{{
    {50, 0, false, 8000, 100},
    {50, 20, false, 8000, 150},
    {100, 35, false, 8000, 200},
    {150, 50, true, 4000, 200},
}};

constexpr float kDarkeningSeconds = 0.5f;
constexpr float kRainDelaySeconds = 1;
constexpr std::uint32_t kRainIntervalMillis = 100;

constexpr int kFlashes = 3;
constexpr int kFlashDarkness = 50;
constexpr float kFlashSeconds = 0.1f;
constexpr float kLightningPauseSeconds = 12;

constexpr int kFirstWaveSheets = 35;
constexpr int kLaterWaveSheets = 25;
constexpr float kSandSpeed = -2400;
constexpr float kSandFadeSeconds = 0.5f;
constexpr float kSandHoldSeconds = 3;
constexpr float kSandShake = 20;

constexpr float kFireflyScale = 2;
constexpr std::string_view kSandPicture = "shali.png";

// `level` must be 0 to 3. Fair weather, -1, has no row, so callers have to rule it out first.
const Intensity& intensity(int level) {
    return kIntensityByLevel[static_cast<std::size_t>(level)];
}

Action lightning(int darkness) {
    const Action flash =
        act::sequence({act::fadeTo(kFlashSeconds, kFlashDarkness), act::fadeTo(kFlashSeconds, darkness)});
    // One round takes 12.6 seconds: three flashes of 0.2 seconds, then the pause. Each flash thins
    // the black layer to 50 and returns it to `darkness`, so the scene lights up and dims again.
    return act::forever(act::sequence({act::repeat(flash, kFlashes), act::delay(kLightningPauseSeconds)}));
}

Ref<Sprite> sheetOfSand(int opacity) {
    auto sand = make<Sprite>(kSandPicture);
    sand->setOpacity(0);
    // The sheet shows for 4 seconds in all: half a second in, three held, half a second out.
    sand->run(act::sequence(
        {act::fadeTo(kSandFadeSeconds, opacity), act::delay(kSandHoldSeconds), act::fadeOut(kSandFadeSeconds)}));
    // Runs beside the fade. These moves are absolute, but within the Drifter that holds the sheet,
    // so the shaking does not disturb the sideways travel.
    sand->run(act::forever(act::sequence(
        {act::moveTo(0.1f, {0, kSandShake}), act::moveTo(0.2f, {0, -kSandShake}), act::moveTo(0.1f, {0, 0})})));
    return sand;
}

}  // namespace

WeatherLayer::WeatherLayer(int level) : level_(level) {
    const Area area = currentArea();
    const bool fair = level < 0;
    if (area == Area::Plains && fair) addSunshine("b0113.png");
    if (area == Area::Jungle) addSunshine("b0311.png");
    // Leaving here keeps updating off in fair weather, so the methods below that look up the
    // intensity never meet level -1.
    if (fair) return;

    if (area == Area::Plains || area == Area::Jungle) darkenSky();
    if (area == Area::Desert) type_ = Type::Sandstorm;
    if (area == Area::Mine) type_ = Type::Fireflies;
    setUpdating(true);
}

// The rain, the sand and the fireflies come only once the fight is on.
void WeatherLayer::eachOwnPicture(const PictureVisitor& visit) const {
    // The conditions here mirror those that start each effect. Sunshine is not listed, as the
    // constructor already adds it as a sprite.
    if (level_ < 0) return;
    const Area area = currentArea();
    if ((area == Area::Plains || area == Area::Jungle) && intensity(level_).dropsPerBurst > 0) {
        visit(Image::named(RainSprite::kPicture));
    }
    if (area == Area::Desert) visit(Image::named(kSandPicture));
    if (area == Area::Mine) eachPictureOf(Firefly::kArmature, visit);
}

void WeatherLayer::addSunshine(std::string_view image) {
    add(make<Sprite>(image)).setAnchor(kAnchorBottomLeft);
}

void WeatherLayer::darkenSky() {
    ColorLayer& gloom = add(make<ColorLayer>(kBlack, 0));
    const auto breakLoose = [this, &gloom] {
        const Intensity& storm = intensity(level_);
        // The lightning starts on the same layer only after the darkening fade is over, so the two
        // do not fight over its opacity.
        if (storm.lightning) gloom.run(lightning(storm.skyDarkness));
        if (storm.dropsPerBurst > 0) type_ = Type::Rain;
    };
    gloom.run(act::sequence({act::fadeTo(kDarkeningSeconds, intensity(level_).skyDarkness),
                             act::delay(kRainDelaySeconds), act::call(breakLoose)}));
}

void WeatherLayer::update(float) {
    switch (type_) {
        case Type::Rain: return rain();
        case Type::Sandstorm: return blowSand();
        case Type::Fireflies: return releaseFirefly();
        case Type::None: return;
    }
}

void WeatherLayer::rain() {
    if (!pacer_.hasStarted()) logDebug("首次生成雨");
    if (!pacer_.isDue(kRainIntervalMillis)) return;
    // A drop lives at least 0.2 seconds and bursts are 0.1 seconds apart, so successive bursts
    // overlap into steady rain.
    for (int i = 0; i < intensity(level_).dropsPerBurst; ++i) add(make<RainSprite>());
}

void WeatherLayer::blowSand() {
    // Read before isDue is asked, as the first wave is larger and the pacer may count as started
    // afterwards.
    const bool first = !pacer_.hasStarted();
    if (first) logDebug("首次生成沙尘暴");
    if (!pacer_.isDue(intensity(level_).stormIntervalMillis)) return;

    const Size window = windowSize();
    for (int i = 0; i < (first ? kFirstWaveSheets : kLaterWaveSheets); ++i) {
        Drifter& sheet = add(make<Drifter>(sheetOfSand(intensity(level_).sandOpacity), kSandSpeed, -window.width / 2));
        // Sheets queue up one window width apart, the first at the centre: in a 960-point window
        // they start at 480, 1440, 2400 and so on. Each is dropped past -480, where a sheet as
        // wide as the window has left it.
        sheet.setPosition(window.center() + Vec2{window.width * static_cast<float>(i), 0});
    }
}

void WeatherLayer::releaseFirefly() {
    if (!pacer_.hasStarted()) logDebug("首次生成萤火虫");
    if (!pacer_.isDue(Firefly::kIntervalMillis)) return;
    add(make<Firefly>(global().map->size(), level_)).setFireflyScale(kFireflyScale);
}

}  // namespace velmora
