/*
 * Turns the command line into a Job, draws the named assets on one sheet off screen and saves it
 * as a PNG. The asset folder is shared state: main sets it before draw, and nameOf may switch it
 * while draw gathers exhibits one asset at a time. The finished sheet then gives the screen its
 * size, and the director must be stepped before the capture. The exit status comes from the count
 * of logged errors.
 */
#include <CLI/CLI.hpp>
#include <cmath>
#include <filesystem>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/gfx/screen.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "sheet.h"

namespace velmora {
namespace {

constexpr float kSheetWidthPixels = 1800;
constexpr float kMaxSidePixels = 8192;
// Lists line up their rows, and armatures strike their first pose, once they have run.
constexpr int kSettlingSteps = 2;

struct Job {
    std::vector<std::string> assets;
    std::string out;
    std::string size;
    std::string background = "5f7082";
    float scale = 1;
    ViewOptions view;
};

/// A path into a pack selects that pack, whose index its pictures need.
std::string nameOf(const std::string& asset) {
    // A name that matches no file passes through unchanged, to be looked up as an asset.
    if (!fileExists(asset)) return asset;
    const std::filesystem::path path = std::filesystem::absolute(asset);
    if (!fileExists(path.parent_path() / "atlas.json")) return path;
    // The folder stays switched for the assets that follow, so the order on the command line
    // matters.
    setAssetFolder(path.parent_path());
    return path.filename();
}

Color parseColor(const std::string& text) {
    // The comparison adds 1 to skip a leading '#'. For example, 5f7082 gives 95, 112 and 130.
    const auto rgb = std::strtoul(text.c_str() + text.starts_with('#'), nullptr, 16);
    return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb)};
}

PixelSize pictureSize(const Job& job, Size points) {
    if (const auto size = PixelSize::parse(job.size)) return *size;
    // The longer side is capped at 8192 pixels and the proportions are kept: 1000x500 points at
    // scale 16 is drawn at 8.192, giving 8192x4096.
    const Size pixels = points * std::min(job.scale, kMaxSidePixels / std::max(points.width, points.height));
    return {static_cast<int>(std::ceil(pixels.width)), static_cast<int>(std::ceil(pixels.height))};
}

void draw(const Job& job) {
    std::vector<Exhibit> exhibits;
    for (const std::string& asset : job.assets) {
        std::ranges::copy(exhibitsOf(nameOf(asset), job.view), std::back_inserter(exhibits));
    }
    if (exhibits.empty()) return logError("There is nothing to draw");
    // The layout works in points, so at scale 2 a row has 900 points to fill.
    const Ref<Node> sheet = makeSheet(exhibits, kSheetWidthPixels / job.scale);
    const auto screen = Screen::open(Screen::Mode::Offscreen, pictureSize(job, sheet->size()));
    if (!screen) return;

    // The window is measured in points, while the screen has the pixel size chosen above.
    director().setWindowSize(sheet->size());
    const auto scene = make<Scene>();
    scene->add(make<ColorLayer>(parseColor(job.background)));
    scene->add(sheet);
    director().replaceScene(scene);
    for (int i = 0; i < kSettlingSteps; ++i) director().step();
    screen->draw(windowSize(), [](Painter& painter) { director().draw(painter); });
    screen->capture().savePng(job.out);
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
    using namespace velmora;
    Job job;
    std::string pack = programFolder() + "assets";
    CLI::App app("Draws layouts, scene files, maps, animations and pictures through the engine, with no display.");
    app.add_option("ASSET", job.assets, "Names in the pack, or paths. Several make a sheet")->required();
    app.add_option("--out", job.out, "The PNG file to write")->required();
    app.add_option("--assets", pack, "The pack")->capture_default_str();
    // Bad text is refused here, so pictureSize falls back to the scale only when the option is
    // left out.
    app.add_option("--size", job.size, "Fit the drawing into WxH pixels")->check([](const std::string& text) {
        return PixelSize::parse(text) ? "" : "must be like 1200x720";
    });
    app.add_option("--scale", job.scale, "Pixels per point")->check(CLI::Range(0.05f, 16.0f))->capture_default_str();
    app.add_option("--background", job.background, "A colour, as rrggbb")->capture_default_str();
    const auto addList = [&app](const char* flag, std::vector<std::string>& list, const char* help) {
        // Each flag takes one argument, split at commas. Otherwise "--hide a,b hero" would swallow
        // hero, which is meant as an asset.
        app.add_option(flag, list, help)->delimiter(',')->allow_extra_args(false);
    };
    addList("--movement", job.view.movements,
            "Movements to draw, with commas between: by default all, or the first of each asset");
    addList("--skin", job.view.skins, "BONE=IMAGE, with commas between");
    addList("--show", job.view.shown, "Widgets or map layers to show");
    addList("--hide", job.view.hidden, "Widgets or map layers to hide");
    const auto* frames = app.add_option("--frames", job.view.frames, "Frames in a strip")->check(CLI::PositiveNumber);
    app.add_flag("--boxes,!--no-boxes", job.view.boxes, "Mark the origin and the bone boxes (the default)");
    app.add_option("--scene", job.view.sceneFile, "A scene file to draw behind a map");
    CLI11_PARSE(app, argc, argv);

    job.view.allMovements = job.assets.size() == 1;
    // Several assets with neither --frames nor --movement get one frame each instead of the
    // default 8.
    if (!*frames && !job.view.allMovements && job.view.movements.empty()) job.view.frames = 1;
    setAssetFolder(pack);
    draw(job);
    director().shutDown();
    return loggedErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
