#include "engine/gfx/shrinking_decoder.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/files.h"
#include "support/folders.h"
#include "support/pictures.h"

namespace velmora {
namespace {

constexpr Tint kRed{{200, 0, 0}};
constexpr Tint kClear{{0, 0, 0}, 0};

std::string png(const Bitmap& bitmap) {
    writePicture("picture.png", bitmap);
    return readAsset("picture.png").value();
}

/// Puts the bands together again, and checks that they come in order and cover every row once.
struct Assembly {
    bool decode(std::string_view file, float scale) {
        const BandSink sink{
            .begin =
                [this](PixelSize size) {
                    picture = Bitmap(size);
                    return true;
                },
            .band =
                [this](int top, const Bitmap& band) {
                    EXPECT_EQ(top, rows);
                    EXPECT_EQ(band.size.width, picture.size.width);
                    std::ranges::copy(band.pixels, picture.pixels.begin() + std::ptrdiff_t{top} * picture.size.width);
                    rows += band.size.height;
                },
        };
        const bool decoded = decodeShrunk(file, scale, sink);
        EXPECT_TRUE(!decoded || rows == picture.size.height) << rows;
        return decoded;
    }

    Bitmap picture;
    int rows = 0;
};

TEST(ShrinkingDecoder, AtFullSizeCopiesEveryPixelInBandsOfRows) {
    Bitmap stripes({3, 150});
    for (int y = 0; y < 150; ++y) {
        for (int x = 0; x < 3; ++x)
            stripes.at(x, y) = {{static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(x), 9}};
    }
    Assembly assembly;
    ASSERT_TRUE(assembly.decode(png(stripes), 1));
    const auto same = [](Tint a, Tint b) { return a.color == b.color && a.alpha == b.alpha; };
    EXPECT_TRUE(std::ranges::equal(assembly.picture.pixels, stripes.pixels, same));
}

TEST(ShrinkingDecoder, EachPixelIsTheMeanOfThoseItCoversAndClearOnesLendNoColour) {
    // Two opaque red pixels and two clear black ones become one red pixel at half alpha, not a dark one.
    Bitmap checks({2, 2});
    checks.at(0, 0) = checks.at(1, 1) = kRed;
    checks.at(1, 0) = checks.at(0, 1) = kClear;
    Assembly half;
    ASSERT_TRUE(half.decode(png(checks), 0.5f));
    ASSERT_EQ(half.picture.size, (PixelSize{1, 1}));
    EXPECT_EQ(half.picture.at(0, 0).color, kRed.color);
    EXPECT_EQ(half.picture.at(0, 0).alpha, 128);

    // At 0.8, five pixels become four: the first takes four fifths of the first pixel and one fifth of the second.
    Bitmap ramp({5, 150});
    for (int y = 0; y < 150; ++y) {
        for (int x = 0; x < 5; ++x) ramp.at(x, y) = {{static_cast<std::uint8_t>(x * 40), 0, 0}};
    }
    Assembly fifth;
    ASSERT_TRUE(fifth.decode(png(ramp), 0.8f));
    ASSERT_EQ(fifth.picture.size, (PixelSize{4, 120}));
    for (const int y : {0, 63, 64, 119}) {
        EXPECT_EQ(fifth.picture.at(0, y).color.r, 8) << y;
        EXPECT_EQ(fifth.picture.at(1, y).color.r, 56) << y;
        EXPECT_EQ(fifth.picture.at(3, y).color.r, 152) << y;
    }
}

TEST(ShrinkingDecoder, RefusesWhatIsNoSoundPicture) {
    const std::string file = png(Bitmap({8, 8}, kRed));
    // Rows that do not compress, so that a file cut in half breaks off far into them.
    Bitmap noise({64, 400});
    for (std::size_t i = 0; i < noise.pixels.size(); ++i) {
        noise.pixels[i] = {{static_cast<std::uint8_t>(i * 7919 >> 3), static_cast<std::uint8_t>(i * 104729 >> 5), 0}};
    }
    const std::string noisy = png(noise);
    for (const std::string& broken : {std::string("not a picture"), file.substr(0, 60),
                                      file.substr(0, file.size() - 30), noisy.substr(0, noisy.size() / 2)}) {
        Assembly assembly;
        EXPECT_FALSE(assembly.decode(broken, 0.5f)) << broken.size();
    }
    EXPECT_EQ(shrunkSize({3, 1000}, 0.1f), (PixelSize{1, 100}));
}

}  // namespace
}  // namespace velmora
