#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

namespace velmora {

/// The base of a table of a library's functions, each found by its name as the table is made. A table declares them
/// with `VELMORA_FUNCTION(prefix, name)`: the member `name` has the type of the library's own `prefixname`, so the
/// compiler checks every call against the library's header.
class FunctionTable {
public:
    explicit FunctionTable(void* library) : library_(library) {}

    /// The names of the functions that the library lacks, one after another; empty if it has them all.
    const std::string& missing() const { return missing_; }

protected:
    /// Converts to the type of the member that it initialises; null if the library lacks the function.
    struct Found {
        void* address;

        template <class Function>
        operator Function*() const {
            return reinterpret_cast<Function*>(address);
        }
    };

    Found find(const char* name);

private:
    void* library_;
    std::string missing_;
};

#define VELMORA_FUNCTION(prefix, name) decltype(&::prefix##name) name = find(#prefix #name)

namespace detail {
/// Null, after an error that names the file, if it cannot be opened.
void* openLibrary(const char* file);
/// False, after an error that names the file and what it lacks, if the table is incomplete.
bool isComplete(const char* file, const FunctionTable& table);
}  // namespace detail

/// A shared library that is opened when it is first needed, from whichever thread comes first, so that the program
/// does not wait for it at its start. It stays open, and its table made, for the rest of the process: a thread that
/// still uses it as the process ends finds it there.
template <class Functions>
class SharedLibrary {
public:
    /// `file` is the name that the library's interface carries, found where the system looks for libraries.
    constexpr explicit SharedLibrary(const char* file) : file_(file) {}

    /// Opens the library unless it is open, waiting for another thread that is opening it. Null, after one error
    /// that names the file or the functions it lacks, if it cannot be used.
    const Functions* get() {
        std::call_once(opening_, [this] {
            if (void* library = detail::openLibrary(file_)) {
                auto functions = std::make_unique<const Functions>(library);
                if (detail::isComplete(file_, *functions)) functions_ = functions.release();
            }
            settled_ = true;
        });
        return functions_;
    }

    /// Whether `get` would return at once: the library is open, or known to be of no use.
    bool isSettled() const { return settled_; }

private:
    const char* file_;
    std::once_flag opening_;
    std::atomic<bool> settled_ = false;
    const Functions* functions_ = nullptr;
};

}  // namespace velmora
