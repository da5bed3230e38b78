/*
 * Reads and replaces whole files through POSIX calls, reporting failures as values instead of
 * throwing them. New content goes to a draft beside the target and is then renamed over it, so a
 * failed write leaves the old file untouched. Unusable files, or copies of them, get a numbered
 * name of their own.
 */
#include "data/save/save_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace velmora {
namespace {

constexpr mode_t kOwnerOnly = 0600;

// Call it right after the failing call, since the next one may overwrite `errno`.
std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code writeAll(int file, std::string_view bytes) {
    // A write may take only part of the bytes: if 6 of 10 are taken, the next round offers the
    // last 4. An interrupted call is simply repeated.
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return lastError();
        if (written > 0) bytes.remove_prefix(written);
    }
    return {};
}

std::error_code writeFile(const std::string& path, std::string_view bytes, bool sync) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kOwnerOnly);
    if (file < 0) return lastError();
    std::error_code error = writeAll(file, bytes);
    // The content must reach the disk before the rename does, or a power cut could leave the new
    // name on an incomplete file.
    if (!error && sync && ::fsync(file) != 0) error = lastError();
    // Closing can report a write error that was delayed until then. An earlier error wins, as it
    // is the cause.
    if (::close(file) != 0 && !error) error = lastError();
    return error;
}

// Makes the rename last. Not every file system can, and the file is whole either way, so failure is no error.
void syncFolderOf(const std::string& path) {
    const int folder = ::open(std::filesystem::path(path).parent_path().c_str(), O_RDONLY | O_CLOEXEC);
    if (folder < 0) return;
    ::fsync(folder);
    ::close(folder);
}

// In the same folder as the target, because a rename cannot cross file systems.
std::string draftOf(const std::string& path) {
    return path + ".tmp";
}

std::string freeNameAside(const std::string& path) {
    // The lowest free number is taken, so a gap left by a deleted file is filled again.
    for (int number = 1;; ++number) {
        std::string aside = path + ".damaged-" + std::to_string(number);
        if (::access(aside.c_str(), F_OK) != 0) return aside;
    }
}

FileBytes readOpenFile(int file, std::size_t limit) {
    struct stat status {};
    if (::fstat(file, &status) != 0) return {.outcome = FileBytes::Outcome::Unreadable, .error = lastError()};
    if (!S_ISREG(status.st_mode)) return {.outcome = FileBytes::Outcome::NotAFile};
    if (static_cast<std::uintmax_t>(status.st_size) > limit) return {.outcome = FileBytes::Outcome::TooLarge};

    FileBytes read{.outcome = FileBytes::Outcome::Read};
    // Room for one byte more than the file has tells whether it has grown meanwhile.
    read.bytes.resize(static_cast<std::size_t>(status.st_size) + 1);
    std::size_t size = 0;
    for (;;) {
        if (size == read.bytes.size()) {
            if (size > limit) return {.outcome = FileBytes::Outcome::TooLarge};
            // A file of 100 bytes gets a buffer of 101 and ends with one spare. If the buffer
            // fills, it doubles, but never beyond `limit + 1`, the size that proves the file too
            // large.
            read.bytes.resize(std::min(2 * size, limit + 1));
        }
        const ssize_t count = ::read(file, read.bytes.data() + size, read.bytes.size() - size);
        if (count == 0) break;
        if (count > 0) {
            size += count;
        } else if (errno != EINTR) {
            return {.outcome = FileBytes::Outcome::Unreadable, .error = lastError()};
        }
    }
    if (size > limit) return {.outcome = FileBytes::Outcome::TooLarge};
    read.bytes.resize(size);
    return read;
}

}  // namespace

FileBytes readFileUpTo(const std::string& path, std::size_t limit) {
    // O_NONBLOCK keeps the opening of a pipe from waiting for a writer; what was opened is checked
    // only afterwards, by `fstat`.
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (file < 0) {
        if (errno != ENOENT) return {.outcome = FileBytes::Outcome::Unreadable, .error = lastError()};
        // A missing file and a dangling link both give ENOENT. Only `lstat`, which looks at the
        // link itself, tells them apart.
        struct stat link {};
        const bool isLink = ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode);
        return {.outcome = isLink ? FileBytes::Outcome::LinkToNothing : FileBytes::Outcome::Absent};
    }
    FileBytes read = readOpenFile(file, limit);
    ::close(file);
    return read;
}

std::string throughLinks(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_symlink(path, error)) return path;
    // Needs the whole chain to exist. For a dangling link the path comes back unchanged, and
    // reading it then gives `LinkToNothing`.
    const std::filesystem::path target = std::filesystem::canonical(path, error);
    return error ? path : target.string();
}

void removeDraft(const std::string& path) {
    ::unlink(draftOf(path).c_str());
}

std::error_code replaceFile(const std::string& path, std::string_view bytes, bool sync) {
    const std::string draft = draftOf(path);
    std::error_code error = writeFile(draft, bytes, sync);
    if (!error && std::rename(draft.c_str(), path.c_str()) != 0) error = lastError();
    if (error) {
        ::unlink(draft.c_str());
    } else if (sync) {
        syncFolderOf(path);
    }
    return error;
}

std::optional<std::string> setFileAside(const std::string& path) {
    const std::string aside = freeNameAside(path);
    if (std::rename(path.c_str(), aside.c_str()) != 0) return std::nullopt;
    return aside;
}

std::optional<std::string> keepCopyAside(const std::string& path, std::string_view bytes, bool sync) {
    const std::string aside = freeNameAside(path);
    // An error code that is set counts as true, so this is the failing case.
    if (replaceFile(aside, bytes, sync)) return std::nullopt;
    return aside;
}

}  // namespace velmora
