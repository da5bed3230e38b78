/*
 * Loads the real zlib through a table of functions and checks that opening happens on the first
 * get(), gives every caller the same table, and fails as a whole if the library or one function is
 * missing.
 */
#include "engine/core/shared_library.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <array>
#include <thread>

#include "support/errors.h"

// Declared so that a table may ask for it: zlib has no such function.
extern "C" const char* zlibVintage();

namespace velmora {
namespace {

constexpr const char* kZlib = "libz.so.1";

struct Zlib : FunctionTable {
    using FunctionTable::FunctionTable;

    // The prefix and the name together form the symbol, here zlibVersion, while the member is
    // called just Version. An empty prefix leaves crc32 as it is.
    VELMORA_FUNCTION(zlib, Version);
    VELMORA_FUNCTION(, crc32);
};

struct ZlibAndMore : Zlib {
    using Zlib::Zlib;

    VELMORA_FUNCTION(zlib, Vintage);
};

TEST(SharedLibrary, OpensOnceForAllTheThreadsThatAskAtOnce) {
    // Static, as a library's table lives for the process.
    static SharedLibrary<Zlib> zlib(kZlib);
    EXPECT_FALSE(zlib.isSettled());
    std::array<const Zlib*, 8> found{};
    {
        std::array<std::jthread, found.size()> threads;
        // Each thread writes only its own slot, and the jthreads join at the end of this block,
        // before the results are read.
        for (size_t i = 0; i < threads.size(); ++i) threads[i] = std::jthread([&, i] { found[i] = zlib.get(); });
    }
    EXPECT_TRUE(zlib.isSettled());
    ASSERT_NE(found[0], nullptr);
    for (const Zlib* each : found) EXPECT_EQ(each, found[0]);
    EXPECT_STREQ(found[0]->Version(), zlibVersion());
    constexpr std::string_view kCheck = "123456789";
    // 0xcbf43926 is the well-known CRC-32 check value for these nine digits.
    EXPECT_EQ(found[0]->crc32(0, reinterpret_cast<const Bytef*>(kCheck.data()), kCheck.size()), 0xcbf43926);
}

TEST(SharedLibrary, AMissingLibraryOrFunctionIsOneErrorThatNamesIt) {
    SharedLibrary<Zlib> absent("libvelmora-absent.so.1");
    EXPECT_EQ(absent.get(), nullptr);
    EXPECT_TRUE(loggedError("libvelmora-absent.so.1"));
    // Asking again gives null again but logs nothing new.
    EXPECT_EQ(absent.get(), nullptr);
    EXPECT_FALSE(loggedError(""));

    SharedLibrary<ZlibAndMore> lacking(kZlib);
    EXPECT_EQ(lacking.get(), nullptr);
    // A failed attempt counts as settled too.
    EXPECT_TRUE(lacking.isSettled());
    EXPECT_TRUE(loggedError("libz.so.1: the library lacks zlibVintage"));
}

}  // namespace
}  // namespace velmora
