#include <fmt/core.h>

#include "engine/core/files.h"
#include "engine/gfx/page.h"
#include "engine/scene/sprite.h"
#include "engine/ui/image_view.h"
#include "engine/ui/widget.h"
#include "support/errors.h"
#include "support/folders.h"
#include "support/pictures.h"
#include "support/test_host.h"

namespace velmora {
namespace {

constexpr Color kRed{200, 0, 0};
constexpr Color kGreen{0, 100, 0};

/// Fills the rows from `top` to `bottom` with colours that show where each texel lands: `across` and `down` levels of
/// red and green apart from the next pixel.
void fillMarked(Bitmap& page, int top, int bottom, int across, int down) {
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < page.size.width; ++x)
            page.at(x, y) = {{static_cast<uint8_t>(x * across), static_cast<uint8_t>(y * down), 90}};
    }
}

int worstDifference(const Bitmap& a, const Bitmap& b) {
    int worst = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i)
        worst = std::max(worst, colorDistance(a.pixels[i].color, b.pixels[i].color));
    return worst;
}

/// A pack of a page at density 2, with a red square of 20 points and a green one, a page at densities 1 and 2, and a
/// page at density 2 that is decoded beside others at 1 and 2.
class Drawing : public testing::Test {
protected:
    Drawing() {
        Bitmap page({80, 40});
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 80; ++x) page.at(x, y) = {x < 40 ? kRed : kGreen};
        }
        writePicture("page.png", page);
        writePicture("soft.png", Bitmap({40, 40}, {kGreen}));
        writePicture("beside.png", Bitmap({40, 40}, {kRed}));
        writeAsset("atlas.json", R"({"pages": [{"file": "page.png", "images": {
            "red.png": {"rect": [0, 0, 40, 40], "density": 2, "pivot": [1, 2]},
            "green.png": {"rect": [40, 0, 40, 40], "density": 2}}},
            {"file": "soft.png", "images": {
            "glow.png": {"rect": [0, 0, 40, 20], "density": 1},
            "leaf.png": {"rect": [0, 20, 40, 20], "density": 2}}},
            {"file": "beside.png", "densities": [1, 2], "images": {
            "far.png": {"rect": [0, 0, 40, 40], "density": 2}}}]})");
    }

    static Sprite& place(Node& parent, std::string_view image, Vec2 position) {
        Sprite& sprite = parent.add(make<Sprite>(image));
        sprite.setPosition(position);
        return sprite;
    }

    TestHost host{{800, 480}};
};

TEST_F(Drawing, SizesAreKnownWithoutDecoding) {
    writePicture("loose.png", Bitmap({7, 9}));
    EXPECT_EQ(Image::named("red.png").size(), (Size{20, 20}));
    EXPECT_EQ(Image::named("red.png").pivot(), (Vec2{1, 2}));
    EXPECT_EQ(Image::named("loose.png").size(), (Size{7, 9}));
    Image::named("red.png").preload();
    EXPECT_EQ(pageStats().decodes, 0);
}

TEST_F(Drawing, APageThatThePackLacksIsAnErrorThatNamesIt) {
    writePicture("pages/kept.png", Bitmap({40, 40}));
    writeAsset("atlas.json", R"({"pages": [
        {"file": "pages/kept.png", "images": {"kept.png": {"rect": [0, 0, 40, 40]}}},
        {"file": "pages/lost.png", "images": {"lost.png": {"rect": [0, 0, 40, 40]}}},
        {"file": "page.png", "images": {"red.png": {"rect": [0, 0, 40, 40], "density": 2}}}]})");
    EXPECT_EQ(Image::named("kept.png").size(), (Size{40, 40}));
    EXPECT_EQ(Image::named("red.png").size(), (Size{20, 20}));
    EXPECT_TRUE(loggedError(R"(atlas.json, page 2: its file "pages/lost.png" is not in the pack)"));
}

TEST_F(Drawing, OnePageIsOneCallAndWhatIsOutOfSightIsSkipped) {
    Scene& scene = host.show(make<Scene>());
    for (int i = 0; i < 50; ++i) place(scene, i % 2 ? "red.png" : "green.png", {i * 20.0f + 5, 100});
    const FrameStats stats = host.draw();
    EXPECT_EQ(stats.drawCalls, 1);
    EXPECT_EQ(stats.quads, 41);
    EXPECT_EQ(pageStats().decodes, 1);
}

TEST_F(Drawing, PagesAreDecodedAtTheDensityTheScreenNeedsButNoPictureLosesWhatItNeeds) {
    // The screen shows a point as a pixel, so the first page is decoded at half its size, and the second whole,
    // since its glow is carried at no more than that. So is the third, as one of the pages beside it has a glow.
    Scene& scene = host.show(make<Scene>());
    place(scene, "red.png", {50, 50});
    host.draw();
    EXPECT_EQ(pageStats().residentBytes, 40 * 20 * 4);
    place(scene, "glow.png", {100, 50});
    const Bitmap frame = host.capture();
    EXPECT_EQ(pageStats().residentBytes, 40 * 20 * 4 + 40 * 40 * 4);
    place(scene, "far.png", {200, 50});
    host.draw();
    EXPECT_EQ(pageStats().residentBytes, 40 * 20 * 4 + 2 * 40 * 40 * 4);
    EXPECT_EQ(frame.at(50, 430).color, kRed);
    EXPECT_EQ(countPixels(frame, kGreen), 40 * 20);
}

TEST_F(Drawing, BlendsAddsAndClipsWithYUp) {
    Scene& scene = host.show(make<Scene>());
    place(scene, "red.png", {10, 10});
    place(scene, "green.png", {10, 10}).setAdditive(true);
    place(scene, "red.png", {110, 10}).setOpacity(128);
    Panel& panel = scene.add(make<Panel>(Size{5, 8}));
    panel.setPosition({200, 400});
    panel.setClipping(true);
    place(panel, "green.png", {2, 2});
    place(scene, "red.png", {700, 470});

    const Bitmap frame = host.capture();
    EXPECT_EQ(frame.at(10, 470).color, (Color{200, 100, 0}));
    EXPECT_LE(colorDistance(frame.at(110, 470).color, {100, 0, 0}), 1);
    EXPECT_EQ(frame.at(202, 76).color, kGreen);
    EXPECT_EQ(countPixels(frame, kGreen), 5 * 8);
    EXPECT_EQ(frame.at(700, 10).color, kRed);
}

TEST_F(Drawing, PagesOfEndedScenesMakeRoomButPreloadedOnesStay) {
    constexpr std::int64_t kPageBytes = 2048 * 2048 * 4;
    writePicture("0.png", Bitmap({2048, 2048}));
    for (int i = 1; i < 6; ++i) writeAsset(fmt::format("{}.png", i), readAsset("0.png").value());
    host.drawEveryStep();
    for (int i = 0; i < 3; ++i) host.show(make<Sprite>(fmt::format("{}.png", i)));
    EXPECT_LE(pageStats().residentBytes, 2 * kPageBytes);

    for (const char* name : {"3.png", "4.png", "5.png"}) Image::named(name).preload();
    Scene& scene = host.show(make<Scene>());
    place(scene, "0.png", {});
    host.step();
    const int decodes = pageStats().decodes;
    for (const char* name : {"3.png", "4.png", "5.png"}) place(scene, name, {});
    host.step();
    EXPECT_EQ(pageStats().decodes, decodes);
}

TEST_F(Drawing, APageDecodedAheadIsTheOneDrawn) {
    decodeAhead({Image::named("red.png"), Image::named("green.png")});
    place(host.show(make<Scene>()), "red.png", {100, 100});
    EXPECT_EQ(countPixels(host.capture(), kRed), 20 * 20);
    EXPECT_EQ(pageStats().decodes, 1);
}

/// A wall of 64 pixels whose 16 top rows are clear and whose others are solid, in a gradient that shows where each
/// texel lands; a red square below it. "wall.png" says which rows are which, "plain.png" is the same picture without.
class Covering : public testing::Test {
protected:
    Covering() {
        Bitmap page({64, 80});
        fillMarked(page, 16, 64, 4, 4);
        for (int y = 64; y < 80; ++y) {
            for (int x = 0; x < 16; ++x) page.at(x, y) = {kRed};
        }
        writePicture("page.png", page);
        writeAtlas("");
    }

    /// Row 15 borders on the solid rows, and rows 16 and 63 on clear ones, so filtering may reach them.
    static void writeAtlas(std::string_view more) {
        writeAsset("atlas.json", fmt::format(R"({{"pages": [{{"file": "page.png", "images": {{{}
            "wall.png": {{"rect": [0, 0, 64, 64], "coverage": {{"strip": 16, "strips": [
                [15, 64, 17, 63], [15, 64, 17, 63], [15, 64, 17, 63], [15, 64, 17, 63]]}}}},
            "plain.png": {{"rect": [0, 0, 64, 64]}},
            "red.png": {{"rect": [0, 64, 16, 16]}}}}}}]}})",
                                             more));
    }

    /// Walls that are scaled, mirrored and turned, over a fill, a red square and each other, under a glow.
    Bitmap paint(std::string_view wall, Vec2 redAt) {
        Scene& scene = host.show(make<Scene>());
        scene.add(make<ColorLayer>(kGreen));
        scene.add(make<Sprite>("red.png")).setPosition(redAt);
        // Across the left edge of the first wall, which cuts a column of pixels short of its middle.
        scene.add(make<Sprite>("red.png")).setPosition({42, 100});
        const auto addWall = [&](Vec2 at, Vec2 scale, float rotation) {
            Sprite& sprite = scene.add(make<Sprite>(wall));
            sprite.setPosition(at);
            sprite.setScale(scale);
            sprite.setRotation(rotation);
        };
        addWall({150.5f, 130.6f}, {3.37f, 3.37f}, 0);
        addWall({330.5f, 170.2f}, {-2.1f, 1.6f}, 0);
        addWall({520.7f, 200.1f}, {1.9f, 2.4f}, 90);
        Sprite& glow = scene.add(make<Sprite>("red.png"));
        glow.setPosition({160, 110});
        glow.setAdditive(true);
        return host.capture();
    }

    TestHost host{{800, 480}};
};

TEST_F(Covering, WhatSolidBandsHideIsNotDrawnAndThePictureStaysTheSame) {
    const Vec2 underTheWall{150, 100};
    const Bitmap plain = paint("plain.png", underTheWall);
    const Bitmap covered = paint("wall.png", underTheWall);
    const int hiddenQuads = host.lastFrame().quads;
    EXPECT_LE(worstDifference(plain, covered), 1);
    EXPECT_GT(countPixels(covered, kGreen), 0);

    paint("wall.png", {700, 400});
    EXPECT_EQ(host.lastFrame().quads, hiddenQuads + 1);
}

TEST_F(Covering, ACoverageThatDoesNotFitIsAnErrorAndThePictureIsDrawnWhole) {
    writeAtlas(R"("bent.png": {"rect": [0, 0, 64, 64], "coverage": {"strip": 16, "strips": [[15, 64, 17, 63]]}},)");
    const Bitmap bent = paint("bent.png", {700, 400});
    EXPECT_TRUE(loggedError("bent.png"));
    const Bitmap plain = paint("plain.png", {700, 400});
    EXPECT_EQ(worstDifference(plain, bent), 0);
}

TEST_F(Drawing, PagesThatNoSceneToComeHasAskedForGoAtOnceHoweverSmall) {
    const auto isDecoded = [](std::string_view name) { return Image::named(name).data()->page->texture() != nullptr; };
    host.drawEveryStep();
    Scene& shown = host.show(make<Scene>());
    place(shown, "red.png", {50, 50});
    place(shown, "glow.png", {100, 50});
    host.step();

    Scene& loading = host.show(make<Scene>());
    Image::named("glow.png").reserve();
    releaseUnwantedPages();
    EXPECT_FALSE(isDecoded("red.png"));
    EXPECT_TRUE(isDecoded("glow.png"));

    // What the running scene shows stays, unless only the next one is to be kept.
    place(loading, "red.png", {50, 50});
    host.step();
    releaseUnwantedPages();
    EXPECT_TRUE(isDecoded("red.png"));
    releaseUnwantedPages(KeptPages::Next);
    EXPECT_FALSE(isDecoded("red.png"));
    EXPECT_TRUE(isDecoded("glow.png"));
}

/// A page of two pictures in a gradient that shows where each texel lands, apart from each other and from its edges.
class GatheredPages : public testing::Test {
protected:
    GatheredPages() {
        Bitmap page({84, 44});
        fillMarked(page, 0, 44, 3, 5);
        writePicture("apart.png", page);
        writeAsset("atlas.json", R"({"pages": [{"file": "apart.png", "images": {
            "left.png": {"rect": [2, 2, 40, 40], "density": 2},
            "right.png": {"rect": [42, 2, 40, 40], "density": 2}}}]})");
        host.drawEveryStep();
    }

    /// The right picture in a new scene, turned and scaled so that filtering reads round each texel.
    Bitmap drawRight() {
        Sprite& sprite = host.show(make<Scene>()).add(make<Sprite>("right.png"));
        sprite.setPosition({300.5f, 200.25f});
        sprite.setScale(3.3f);
        sprite.setRotation(10);
        return host.capture();
    }

    static void place(Node& parent, std::string_view image) { parent.add(make<Sprite>(image)).setPosition({200, 200}); }

    // The page is decoded at half its size, 42 by 22 texels, and each picture with the texel round it.
    static constexpr std::int64_t kWholeBytes = 42 * 22 * 4;
    static constexpr std::int64_t kRightBytes = 22 * 22 * 4;
    TestHost host{{800, 480}};
};

TEST_F(GatheredPages, APageThatItsSceneAsksForInPartHoldsOnlyThatPartAndDrawsItAsTheWholeDoes) {
    Image::named("right.png").reserve();
    const Bitmap gathered = drawRight();
    EXPECT_EQ(pageStats().residentBytes, kRightBytes);
    releaseUnwantedPages(KeptPages::Next);
    const Bitmap whole = drawRight();
    EXPECT_EQ(pageStats().residentBytes, kWholeBytes);
    // Texture coordinates reckoned on another texture may round a filter's weight the other way.
    EXPECT_LE(worstDifference(gathered, whole), 1);
    EXPECT_LT(countPixels(whole, whole.at(0, 0).color), 800 * 480 - 4000);
}

TEST_F(GatheredPages, APictureAskedForLaterIsDecodedWithTheOthers) {
    Image::named("right.png").reserve();
    drawRight();
    Image::named("left.png").reserve();
    Image::named("left.png").preload();
    EXPECT_EQ(pageStats().decodes, 2);
    place(host.show(make<Scene>()), "left.png");
    host.step();
    EXPECT_EQ(pageStats().decodes, 2);
}

TEST_F(GatheredPages, APictureThatItsSceneDidNotAskForMakesThePageWholeOnce) {
    Image::named("right.png").reserve();
    Scene& scene = host.show(make<Scene>());
    place(scene, "right.png");
    host.step();
    EXPECT_EQ(pageStats().residentBytes, kRightBytes);
    place(scene, "left.png");
    place(scene, "right.png");
    host.step();
    host.step();
    EXPECT_EQ(pageStats().decodes, 2);
    EXPECT_EQ(pageStats().residentBytes, kWholeBytes);
}

/// A cliff whose strips of 16 pixels rise from the bottom to different heights, in colours that tell each texel from
/// its neighbours, beside a post; on a screen of 1 and of 2 pixels a point, so that its page is decoded at half its
/// size and whole.
class GatheredCoverage : public testing::TestWithParam<float> {
protected:
    static constexpr std::array kRises{24, 16, 8, 0};

    GatheredCoverage() {
        Bitmap page({100, 44});
        fillMarked(page, 0, 44, 41, 67);
        for (int x = 2; x < 66; ++x) {
            for (int y = 2; y < 2 + kRises[(x - 2) / 16]; ++y) page.at(x, y).alpha = 0;
        }
        writePicture("cliffs.png", page);
        // What the pack says of each strip, with two rows and columns to spare for filtering.
        std::string strips;
        for (std::size_t i = 0; i < kRises.size(); ++i) {
            const int nearest = std::min(
                {kRises[i], kRises[std::max<std::size_t>(i, 1) - 1], kRises[std::min(i + 1, kRises.size() - 1)]});
            const int highest = std::max(
                {kRises[i], kRises[std::max<std::size_t>(i, 1) - 1], kRises[std::min(i + 1, kRises.size() - 1)]});
            strips += fmt::format("{}[{}, 40, {}, 38]", i ? ", " : "", std::max(0, nearest - 2), highest + 2);
        }
        writeAsset("atlas.json", fmt::format(R"({{"pages": [{{"file": "cliffs.png", "images": {{
            "cliff.png": {{"rect": [2, 2, 64, 40], "density": 2, "coverage": {{"strip": 16, "strips": [{}]}}}},
            "post.png": {{"rect": [70, 2, 28, 40], "density": 2}}}}}}]}})",
                                             strips));
        host.drawEveryStep();
    }

    /// The cliff whole, turned and scaled so that filtering reads round each texel, and cut up as a window's rim.
    Bitmap drawCliffs() {
        Scene& scene = host.show(make<Scene>());
        scene.add(make<ColorLayer>(kRed));
        Sprite& sprite = scene.add(make<Sprite>("cliff.png"));
        sprite.setPosition({300.5f, 200.25f});
        sprite.setScale(3.3f);
        sprite.setRotation(10);
        ImageView& rim = scene.add(make<ImageView>("cliff.png"));
        rim.setSlice({6.5f, 5, 19, 10});
        rim.setSize({140, 90});
        rim.setPosition({500.3f, 100.6f});
        return host.capture();
    }

    TestHost host{{static_cast<int>(800 * GetParam()), static_cast<int>(480 * GetParam())}};
};

INSTANTIATE_TEST_SUITE_P(Densities, GatheredCoverage, testing::Values(1.0f, 2.0f));

TEST_P(GatheredCoverage, APictureDrawnInBandsKeepsOnlyThemAndIsDrawnAsTheWholePageDrawsIt) {
    Image::named("cliff.png").reserve();
    const Bitmap gathered = drawCliffs();
    const std::int64_t gatheredBytes = pageStats().residentBytes;
    releaseUnwantedPages(KeptPages::Next);
    const Bitmap whole = drawCliffs();
    EXPECT_LT(gatheredBytes, pageStats().residentBytes);
    EXPECT_EQ(pageStats().decodes, 2);
    EXPECT_LE(worstDifference(gathered, whole), 1);
    EXPECT_LT(countPixels(whole, kRed), 800 * 480 * GetParam() * GetParam() - 4000);
}

TEST(GatheringPlan, CopiesOnlyWhatFilteringCanReadAndOnlyWhereThatSavesEnough) {
    constexpr PixelSize kPage{100, 100}, kHalf{50, 50};
    // Filtering at the page's edge clamps to texels that a copy would not have beside it.
    EXPECT_FALSE(gather({{0, 10, 10, 10}}, kPage, kHalf));
    EXPECT_FALSE(gather({{2, 2, 96, 96}}, kPage, kHalf));
    const auto nested = gather({{10, 10, 20, 20}, {14, 14, 8, 8}}, kPage, kHalf);
    ASSERT_TRUE(nested);
    ASSERT_EQ(nested->blocks.size(), 1u);
    const Gathering::Block& block = nested->blocks[0];
    EXPECT_EQ((std::array{block.x, block.y, block.width, block.height}), (std::array{4, 4, 12, 12}));
    EXPECT_EQ(nested->size, (PixelSize{12, 12}));
    // Narrow areas would take least room in one column, far taller than a texture that held the page.
    std::vector<Rect> narrow;
    for (int i = 0; i < 8; ++i) narrow.push_back({2.0f + 12 * i, 30, 8, 40});
    const auto laid = gather(narrow, kPage, kPage);
    ASSERT_TRUE(laid);
    EXPECT_LE(laid->size.height, kPage.height);
}

TEST_F(Drawing, AMissingOrMalformedPictureIsAnErrorThatNamesIt) {
    writeAsset("text.png", "not a picture");
    writeAsset("cut.png", readAsset("page.png")->substr(0, 60));
    for (const char* name : {"absent.png", "text.png", "cut.png"}) {
        host.show(make<Sprite>(name));
        EXPECT_EQ(host.draw().quads, 0);
        EXPECT_TRUE(loggedError(name));
    }
}

TEST_F(Drawing, APictureFromOutsideIsDecodedOnlyIfItIsSoundAndSmallEnough) {
    const std::string file = readAsset("page.png").value();
    EXPECT_FALSE(Image::decode(file, 80 * 40 - 1));
    EXPECT_FALSE(Image::decode(file.substr(0, 60), 80 * 40));
    EXPECT_FALSE(Image::decode("\xff\xd8\xff\xe0\xff\xff", 80 * 40));
    host.show(make<Sprite>(Image::decode(file, 80 * 40))).setPosition({100, 100});
    EXPECT_EQ(countPixels(host.capture(), kRed), 40 * 40);
}

}  // namespace
}  // namespace velmora
