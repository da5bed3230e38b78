/*
 * Starts a shell command with its output on a pipe, and runs a private X server on top of that.
 * The parent reads the pipe to its end before it reaps the child, and an id of 0 marks a child
 * already reaped.
 */
#include "support/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace velmora {

Process::Process(const std::string& command) {
    // With exec the command replaces the shell, so `id_` is its own process and SIGTERM reaches it
    // directly.
    const std::string line = "exec " + command;
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0 || (id_ = fork()) < 0) throw std::runtime_error("cannot start " + command);
    if (id_ == 0) {
        // Even a test that crashes leaves nothing running.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(ends[1], STDOUT_FILENO);
        dup2(ends[1], STDERR_FILENO);
        execl("/bin/sh", "sh", "-c", line.c_str(), nullptr);
        _exit(EXIT_FAILURE);
    }
    // While the parent held a write end, readLine would never see the end of the output.
    close(ends[1]);
    output_ = ends[0];
}

Process::~Process() {
    if (id_ != 0) terminate();
    close(output_);
}

std::string Process::readLine() {
    std::string line;
    for (char letter = 0; letter != '\n' && read(output_, &letter, 1) == 1;) line += letter;
    return line;
}

Process::Result Process::wait() {
    Result result;
    // A blank line still holds its newline, so it does not stop the loop. Draining first keeps a
    // child from blocking on a full pipe while waitpid waits for it.
    for (std::string line; !(line = readLine()).empty();) result.output += line;
    int status = 0;
    if (id_ != 0) waitpid(std::exchange(id_, 0), &status, 0);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

Process::Result Process::terminate() {
    if (id_ != 0) kill(id_, SIGTERM);
    return wait();
}

VirtualDisplay::VirtualDisplay() : server_("Xvfb -displayfd 1 -noreset -screen 0 1280x800x24 2>/dev/null") {
    // With -displayfd 1 Xvfb prints its display number once it is ready, so a line of 99 becomes
    // ":99" below.
    const std::string number = server_.readLine();
    if (number.empty()) throw std::runtime_error("Xvfb did not start");
    setenv("DISPLAY", (":" + number.substr(0, number.size() - 1)).c_str(), true);
    setenv("SDL_VIDEODRIVER", "x11", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
}

}  // namespace velmora
