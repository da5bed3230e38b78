#pragma once

#include <sys/types.h>

#include <string>

namespace velmora {

/// A shell command that runs beside the test, and is ended if it is still running when this goes.
class Process {
public:
    struct Result {
        int status = 0;      // 128 plus the signal, if one ended it.
        std::string output;  // Standard output and standard error.
    };

    explicit Process(const std::string& command);
    Process(const Process&) = delete;
    ~Process();

    /// Waits for the next line of output; empty once there is no more.
    std::string readLine();
    Result wait();
    /// Sends SIGTERM, and waits.
    Result terminate();

private:
    pid_t id_ = 0;
    int output_ = -1;
};

/// An X server of the test's own, which DISPLAY then names.
class VirtualDisplay {
public:
    VirtualDisplay();

private:
    Process server_;
};

}  // namespace velmora
