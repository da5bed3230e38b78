/*
 * Starts the arena program as a child and ties its life to this object. The constructor opens a
 * loopback socket and a pipe, hands the child the socket and the pipe's reading end, and enters
 * the address in the settings once the child has started. The destructor closes the writing end
 * and waits.
 */
#include "hosts/desktop/arena_process.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "data/services.h"
#include "engine/core/files.h"
#include "engine/core/log.h"

extern char** environ;

namespace velmora {
namespace {

constexpr auto kProgram = "velmora-arena";
// The number under which the program finds its socket.
constexpr int kProgramsSocket = 3;
// Connections made before the program accepts them wait in this queue.
constexpr int kBacklog = 16;

/// A socket that listens on a free port of loopback, and that port; -1 for both if there is none.
std::pair<int, int> listenOnLoopback() {
    const int listening = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Port 0 lets the kernel choose; getsockname() then writes the chosen port back into
    // `address`.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    if (listening >= 0 && bind(listening, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
        listen(listening, kBacklog) == 0 &&
        getsockname(listening, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        return {listening, ntohs(address.sin_port)};
    }
    logWarn("The local arena cannot listen on loopback ({})", std::strerror(errno));
    if (listening >= 0) close(listening);
    return {-1, -1};
}

}  // namespace

ArenaProcess::ArenaProcess() {
    const auto [listening, port] = listenOnLoopback();
    if (listening < 0) return;
    int lifeline[2];
    // Both ends close on exec: a child that inherited the writing end would hold its own standard
    // input open and never see it end.
    if (pipe2(lifeline, O_CLOEXEC) != 0) {
        logWarn("The local arena cannot start ({})", std::strerror(errno));
        close(listening);
        return;
    }
    std::string program = programFolder() + kProgram;
    std::string socket = std::to_string(kProgramsSocket);
    std::string database = writableFolder() + "arena.sqlite";
    char* arguments[] = {program.data(), socket.data(), database.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copies stay open on exec. The pipe goes first, as its reading end may itself be number
    // 3, which the socket's copy then replaces.
    posix_spawn_file_actions_adddup2(&actions, lifeline[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, listening, kProgramsSocket);
    const int failure = posix_spawn(&program_, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The child has its own copies. Were the socket still open here, clients could go on
    // connecting after the child had ended.
    close(lifeline[0]);
    close(listening);
    if (failure != 0) {
        logWarn("The local arena cannot start {} ({})", program, std::strerror(failure));
        close(lifeline[1]);
        // A failed posix_spawn() may leave any value here, and the destructor waits for whatever
        // is above 0.
        program_ = 0;
        return;
    }
    lifeline_ = lifeline[1];
    const std::string url = fmt::format("http://127.0.0.1:{}", port);
    for (std::string* address : {&settings().gameServer, &settings().accountServer}) {
        if (address->empty()) *address = url;
    }
}

ArenaProcess::~ArenaProcess() {
    // Must come before the wait: the child ends only when its input does, so the other order would
    // hang.
    if (lifeline_ >= 0) close(lifeline_);
    // The arena finishes what it is answering, so that its database is left whole.
    while (program_ > 0 && waitpid(program_, nullptr, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace velmora
