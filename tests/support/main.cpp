/*
 * Runs the selected tests, giving each a process of its own when there are several. No test body
 * runs in the parent then: the first listener forks a child per test, sums up and exits at program
 * start. A child gets a filter for a single test, so the same listener steps aside and the second
 * one prepares and checks that test.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "support/folders.h"

namespace velmora {
namespace {

/// Gives a test the baked pack, an empty save folder and a fixed calendar, and fails it on any error it left logged.
class Sandbox : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        setLogLevel(std::getenv("VELMORA_TRACE") ? LogLevel::Debug : LogLevel::Warn);
        setAssetFolder(programFolder() + "assets");
        setWritableFolder(scratchFolder() + "save");
        std::filesystem::create_directory(writableFolder());
        setLocalTime(LocalTime{.year = 2024, .dayOfYear = 100, .hour = 12});
        seedRandom(1);
    }

    void OnTestEnd(const testing::TestInfo&) override {
        // GoogleTest sends end events to its listeners in reverse order, so this failure is
        // recorded before the default printer reports the result.
        for (const std::string& error : takeLoggedErrors()) ADD_FAILURE() << "Logged an error: " << error;
    }
};

/// Singletons live for the process, so when several tests are selected each is run in a process of its own.
class OneProcessEach : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest& all) override {
        // A child has one test to run and returns here, which keeps it from forking again.
        if (all.test_to_run_count() < 2) return;
        std::vector<std::string> failed;
        for (int s = 0; s < all.total_test_suite_count(); ++s) {
            const testing::TestSuite& suite = *all.GetTestSuite(s);
            for (int t = 0; t < suite.total_test_count(); ++t) {
                const std::string name = fmt::format("{}.{}", suite.name(), suite.GetTestInfo(t)->name());
                if (suite.GetTestInfo(t)->should_run() && !passes(name)) failed.push_back(name);
            }
        }
        for (const std::string& name : failed) fmt::print("FAILED {}\n", name);
        fmt::print("{} of {} tests passed\n", all.test_to_run_count() - failed.size(), all.test_to_run_count());
        std::exit(failed.empty() ? EXIT_SUCCESS : EXIT_FAILURE);
    }

    static bool passes(const std::string& name) {
        const std::string filter = "--gtest_filter=" + name;
        const pid_t child = fork();
        if (child == 0) {
            // The parent has already chosen this test, so the child must run it even if it is
            // disabled.
            execl("/proc/self/exe", "test", filter.c_str(), "--gtest_brief=1", "--gtest_also_run_disabled_tests",
                  nullptr);
            _exit(EXIT_FAILURE);
        }
        int status = 0;
        // Zero means a normal exit with code 0. A crash leaves the signal number in the status, so
        // it counts as a failure too.
        return waitpid(child, &status, 0) == child && status == 0;
    }
};

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    auto& listeners = testing::UnitTest::GetInstance()->listeners();
    listeners.Append(std::make_unique<velmora::OneProcessEach>().release());
    listeners.Append(std::make_unique<velmora::Sandbox>().release());
    return RUN_ALL_TESTS();
}
