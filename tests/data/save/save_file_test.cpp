/*
 * Checks that the save file outlives failed system calls, kills and odd files in its place. New
 * text goes to a draft ending in ".tmp", which is then renamed over the save. The __wrap_
 * functions stand between the game and the system, and a test makes one call fail by naming it in
 * failingCall shortly before. The tests then compare the file on disk with what it held earlier.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <utility>

#include "data/game_data.h"
#include "data/goods/owned_goods.h"
#include "data/save/data_base.h"
#include "data/save/save_batch.h"
#include "data/services.h"
#include "data/small_pack.h"
#include "data/startup.h"
#include "engine/core/files.h"
#include "engine/core/random.h"
#include "support/errors.h"

namespace {

// Names the call that is to fail next. It fails once and the name is cleared, so a later attempt
// gets through.
std::string_view failingCall;
int failingError = ENOSPC;
int renames = 0;

bool fails(std::string_view call) {
    if (call != failingCall) return false;
    failingCall = {};
    // Puts ENOSPC back as the default for the next failure.
    errno = std::exchange(failingError, ENOSPC);
    return true;
}

}  // namespace

extern "C" {
// The linker's wrap option binds these names to the real functions and sends ordinary calls to the
// __wrap_ ones. C linkage keeps the names as the linker expects them.
ssize_t __real_read(int file, void* bytes, size_t count);
ssize_t __real_write(int file, const void* bytes, size_t count);
int __real_fsync(int file);
int __real_close(int file);
int __real_rename(const char* from, const char* to);

// Writes in small pieces, so that a failure or a kill can come in the middle.
ssize_t __wrap_write(int file, const void* bytes, size_t count) {
    // Writes for real even when about to report failure, so the draft is left partly filled.
    // Callers also have to go on after a short write.
    const ssize_t written = __real_write(file, bytes, std::min<size_t>(count, 64));
    return fails("write") ? -1 : written;
}
ssize_t __wrap_read(int file, void* bytes, size_t count) {
    return fails("read") ? -1 : __real_read(file, bytes, count);
}
int __wrap_fsync(int file) {
    return fails("fsync") ? -1 : __real_fsync(file);
}
int __wrap_close(int file) {
    // Closes first in any case, so that a reported failure does not leak the descriptor.
    const int result = __real_close(file);
    return fails("close") ? -1 : result;
}
int __wrap_rename(const char* from, const char* to) {
    ++renames;
    return fails("rename") ? -1 : __real_rename(from, to);
}
}

namespace velmora {
namespace {

TEST(SaveFile, AWriteThatFailsAtAnyStepLeavesTheOldSaveAndIsMadeUpFor) {
    loadSmallGame();
    settings().syncSaves = true;
    const std::string draft = savePath() + ".tmp";
    for (std::string_view step : {"open", "write", "fsync", "close", "rename"}) {
        SCOPED_TRACE(step);
        const auto before = readFile(savePath());
        // Opening is not wrapped, so a directory in the draft's place makes it fail instead.
        if (step == "open") std::filesystem::create_directory(draft);
        failingCall = step;
        gameData().addGold(1);
        EXPECT_TRUE(loggedError("cannot write"));
        EXPECT_EQ(readFile(savePath()), before);
        EXPECT_FALSE(fileExists(draft));

        std::filesystem::remove(draft);
        // Changes nothing itself, but the change that could not be written is still pending and
        // must go out now.
        gameData().addGold(0);
        EXPECT_EQ(savedGame()["currentGold"].asInt(), gameData().getCurrentGold());
    }
}

TEST(SaveFile, AKilledGameLeavesEveryPurchaseWholeOrNotAtAll) {
    constexpr int kWealth = 1'000'000;
    loadSmallGame([](Json& game, Json&) { game.set("currentGold", kWealth); });
    int kills = 0;
    // Counts only kills that came after at least one purchase was saved. The longest wait grows by
    // 10 microseconds with each kill, so a slow machine gets there too.
    for (int killsAfterProgress = 0; killsAfterProgress < 100; ++kills) {
        const pid_t game = fork();
        while (game == 0) {
            // Ends with each turn of the loop, so gold and potion reach the disk in a single
            // write. A kill in between must not show one without the other.
            const SaveBatch batch;
            if (gameData().spend(Currency::Gold, 1)) ownedGoods().addGoods(GoodsType::Item, kHpPotionId, 1);
        }
        usleep(getRandom(0, 5000 + 10 * kills));
        kill(game, SIGKILL);
        // Waits until the child is gone, so that nothing writes while the save is read.
        waitpid(game, nullptr, 0);

        const Json saved = savedGame();
        const int bought = saved["itemVector"][0][1].asInt() - 20;
        ASSERT_EQ(saved["currentGold"].asInt(), kWealth - bought);
        killsAfterProgress += bought > 0;
    }
}

TEST(SaveFile, IsWrittenOncePerBatchAndNotWhenNothingChanged) {
    loadSmallGame([](Json&, Json&) {});
    gameData().addGold(0);
    EXPECT_EQ(renames, 0);
    {
        // Holds back writing until the end of the scope, where both changes cause one rename.
        const SaveBatch batch;
        gameData().addGold(5);
        ownedGoods().grant({GoodsType::Equip, kHat, 2});
        EXPECT_EQ(renames, 0);
    }
    EXPECT_EQ(renames, 1);
}

TEST(SaveFile, OneThatCanBeNeitherUsedNorMovedIsLeftAlone) {
    writeSaveFile("{\"gamedata\":");
    // Just the attempt to set the damaged save aside fails. A later rename would succeed, so the
    // text stays only if the game stops saving altogether.
    failingCall = "rename";
    loadSmallGame();
    gameData().addGold(5);
    EXPECT_TRUE(loggedError("neither used nor moved"));
    EXPECT_EQ(readFile(savePath()), "{\"gamedata\":");
}

TEST(SaveFile, OneThatCannotBeReadStopsTheGameAndIsLeftAlone) {
    const std::string text = newSave().dump();
    writeSaveFile(text);
    failingCall = "read";
    failingError = EIO;
    EXPECT_THAT([] { loadSmallGame(); },
                testing::ThrowsMessage<StartupError>(
                    testing::AllOf(testing::HasSubstr(savePath()), testing::HasSubstr("Input/output error"))));
    // An explicit save after the failed launch must not write either, since the file may still be
    // good. The read error has been used up, so the check below reads normally.
    dataBase().upDataDB();
    EXPECT_EQ(readFile(savePath()), text);
    EXPECT_FALSE(fileExists(savePath() + ".damaged-1"));
}

TEST(SaveFile, ALinkToNothingStopsTheGameAndIsLeftAlone) {
    const std::string target = writableFolder() + "elsewhere.json";
    // Renaming a draft over this path would replace the link, and writing through it would create
    // the target. Neither may happen.
    std::filesystem::create_symlink(target, savePath());
    EXPECT_THAT([] { loadSmallGame(); }, testing::ThrowsMessage<StartupError>(testing::AllOf(
                                             testing::HasSubstr(savePath()), testing::HasSubstr(target))));
    dataBase().upDataDB();
    EXPECT_TRUE(std::filesystem::is_symlink(savePath()));
    EXPECT_EQ(std::filesystem::read_symlink(savePath()), target);
    EXPECT_FALSE(fileExists(target));
    EXPECT_FALSE(fileExists(savePath() + ".damaged-1"));
}

TEST(SaveFile, ALaunchClearsAStaleDraftFollowsALinkAndSetsAsideAHugeFile) {
    writeSmallPack();
    const std::string draft = savePath() + ".tmp";
    writeSaveFile(newSave().dump());
    std::ofstream(draft) << "{\"gamedata\":";
    ASSERT_TRUE(inAnotherProcess([] { loadGame(); }));
    EXPECT_FALSE(fileExists(draft));

    const std::string target = writableFolder() + "elsewhere.json";
    std::filesystem::rename(savePath(), target);
    // Renaming onto a link replaces the link itself, so the save has to be renamed onto the target
    // for both checks below to hold.
    std::filesystem::create_symlink(target, savePath());
    ASSERT_TRUE(inAnotherProcess([] {
        loadGame();
        gameData().addGold(5);
    }));
    EXPECT_TRUE(std::filesystem::is_symlink(savePath()));
    EXPECT_EQ(json(*readFile(target))["gamedata"]["currentGold"].asInt(), 1005);

    std::filesystem::remove(savePath());
    std::string huge = newSave().dump();
    // Goes in before the closing brace, so the text remains valid JSON and it is the size of over
    // 4 MiB that gets it set aside.
    huge.insert(huge.size() - 1, ",\"pad\":\"" + std::string(4 << 20, ' ') + "\"");
    writeSaveFile(huge);
    ASSERT_TRUE(inAnotherProcess([] { loadGame(); }));
    EXPECT_EQ(readFile(savePath() + ".damaged-1"), huge);
    EXPECT_EQ(readFile(savePath()), newSave().dump());
}

}  // namespace
}  // namespace velmora
