#pragma once

#include <sys/types.h>

namespace velmora {

/// The local arena, in velmora-arena beside the game, so that the game loads no HTTP server and no database on its way
/// to the first frame. Its socket listens before the program starts, so that no request can come too soon, and the
/// program ends with the game, however the game ends.
class ArenaProcess {
public:
    /// Enters itself in `settings()` for each server that has no address there. Its database lies in the save folder.
    ArenaProcess();
    ~ArenaProcess();

    ArenaProcess(const ArenaProcess&) = delete;
    ArenaProcess& operator=(const ArenaProcess&) = delete;

private:
    pid_t program_ = 0;
    int lifeline_ = -1;  ///< The writing end of the program's standard input: closing it ends the program.
};

}  // namespace velmora
