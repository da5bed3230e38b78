// velmora-arena SOCKET DATABASE
//
// The local arena as a program of its own, which the game starts beside itself so that it need not load an HTTP
// server and a database on its way to the first frame. It answers on the socket numbered SOCKET, which listens on
// loopback already, keeps its accounts in the file DATABASE, and ends when its standard input does: when the game
// ends, however it ends.
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "hosts/arena/local_arena.h"

int main(int argc, char** argv) {
    int listening = -1;
    const char* socket = argc == 3 ? argv[1] : "";
    const char* end = socket + std::strlen(socket);
    if (const auto [rest, error] = std::from_chars(socket, end, listening); error != std::errc() || rest != end) {
        std::fputs("Usage: velmora-arena SOCKET DATABASE (the game starts it for itself)\n", stderr);
        return EXIT_FAILURE;
    }
    // A player who leaves while an answer is on its way closes the connection under it.
    std::signal(SIGPIPE, SIG_IGN);
    const velmora::LocalArena arena(listening, argv[2]);
    for (char ignored;;) {
        const ssize_t read = ::read(STDIN_FILENO, &ignored, 1);
        if (read == 0 || (read < 0 && errno != EINTR)) return EXIT_SUCCESS;
    }
}
