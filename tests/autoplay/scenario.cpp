/*
 * Runs each session of a scenario in a forked child process and carries its result back through a
 * scratch file. The child plays the script, then checks that the save can be read and written
 * again unchanged, and reports either its notes or a failure. The parent waits, turns a failure, a
 * crash or a bad exit status into a PlayFailure, and otherwise takes over the notes for the next
 * session.
 */
#include "autoplay/scenario.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "data/save/save_format.h"
#include "engine/core/files.h"
#include "engine/core/random.h"
#include "support/folders.h"

namespace velmora {
namespace {

constexpr std::string_view kReportFile = "session.json";
/// The local arena keeps its accounts beside the save, and they go with it.
constexpr std::string_view kArenaFile = "arena.sqlite";
/// Keeps the sessions of one seed apart from those of the next.
constexpr std::uint32_t kSeedStride = 100'003;

std::string savePath() {
    return writableFolder() + "myDB.json";
}

// Whatever the game leaves in its save, a relaunch reads as it was written, and keeps no copy of it.
void expectTheSaveToReadBack() {
    for (const auto& entry : std::filesystem::directory_iterator(writableFolder())) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("myDB.json.damaged")) throw PlayFailure(fmt::format("the game kept its save as {}", name));
    }
    const auto text = readFile(savePath());
    // A session that never saved has nothing to compare.
    if (!text) return;
    std::optional<Json> document = Json::parse(*text);
    const auto save = document ? readSave(*document) : std::nullopt;
    if (!save) throw PlayFailure("the game left a save that it cannot read");
    writeSave(*save, *document);
    const std::string readBack = document->dump();
    if (readBack == *text) return;
    // Both excerpts start at the first differing byte. If one text is only the beginning of the
    // other, its excerpt is empty.
    const auto from = std::ranges::mismatch(readBack, *text).in1 - readBack.begin();
    throw PlayFailure(
        fmt::format("a relaunch would read the save's {} as {}", text->substr(from, 60), readBack.substr(from, 60)));
}

}  // namespace

std::map<std::string, Scenario::Script>& Scenario::all() {
    // Built on first use, so that Scenario objects in other source files can register during
    // static initialisation, whatever their order.
    static std::map<std::string, Script> scripts;
    return scripts;
}

Playthrough::Playthrough(PlayOptions options) : options_(std::move(options)) {
    const std::string ownFolder = scratchFolder() + "save";
    setWritableFolder(options_.saveFolder.empty() ? ownFolder : options_.saveFolder);
    std::filesystem::create_directories(writableFolder());
}

void Playthrough::session(const std::function<void(Player&)>& script) {
    session(options_.size, script);
}

void Playthrough::session(PixelSize size, const std::function<void(Player&)>& script) {
    // Emptied before the fork, so that a child that crashes cannot leave the previous session's
    // report to be read.
    const std::string reportPath = writeScratchFile(kReportFile, "");
    // The child inherits unwritten output, and would print it a second time when it exits.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw PlayFailure("cannot start a process");
    if (child == 0) {
        // The kernel then kills the child if its parent dies, so no game is left running alone.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        writeScratchFile(kReportFile, runScript(size, script).dump());
        // The child must end here; returning would let it go on with the parent's scenario.
        std::exit(EXIT_SUCCESS);
    }
    // Counted in the parent, as the child's copy is lost. With seed 1 the sessions on one save use
    // 1, 100004, 200007 and so on.
    ++sessionsOnSave_;

    int status = 0;
    waitpid(child, &status, 0);
    const Json report = Json::parse(readFile(reportPath).value_or("")).value_or(Json());
    // The script's own message comes first, as it says more than a signal or a status. An empty or
    // broken report has none and falls through to those.
    if (report.has("failure")) throw PlayFailure(report["failure"].asString());
    if (WIFSIGNALED(status)) throw PlayFailure(fmt::format("the game crashed: {}", strsignal(WTERMSIG(status))));
    if (status != 0) throw PlayFailure(fmt::format("the game ended with status {}", WEXITSTATUS(status)));
    notes_ = report["notes"];
}

Json Playthrough::runScript(PixelSize size, const std::function<void(Player&)>& script) {
    seedRandom(options_.seed + sessionsOnSave_ * kSeedStride);
    try {
        {
            // The inner block destroys the player before the save is examined.
            Player player(size, options_.shotFolder);
            script(player);
            player.expectNoErrors();
        }
        expectTheSaveToReadBack();
    } catch (const std::exception& failure) {
        return Json::object({{"failure", failure.what()}});
    }
    return Json::object({{"notes", notes_}});
}

void Playthrough::eraseSave() {
    std::filesystem::remove(savePath());
    std::filesystem::remove(writableFolder() + std::string(kArenaFile));
    // The next session starts again from the plain seed, so its random numbers do not depend on
    // how many sessions came before.
    sessionsOnSave_ = 0;
}

std::string Playthrough::savedText() const {
    return readFile(savePath()).value_or("");
}

}  // namespace velmora
