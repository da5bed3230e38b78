#include "data/save/save_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace velmora {
namespace {

constexpr mode_t kOwnerOnly = 0600;

std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code writeAll(int file, std::string_view bytes) {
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
    if (!error && sync && ::fsync(file) != 0) error = lastError();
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

std::string freeNameAside(const std::string& path) {
    for (int number = 1;; ++number) {
        std::string aside = path + ".damaged-" + std::to_string(number);
        if (::access(aside.c_str(), F_OK) != 0) return aside;
    }
}

}  // namespace

std::error_code replaceFile(const std::string& path, std::string_view bytes, bool sync) {
    const std::string draft = path + ".tmp";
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
    if (replaceFile(aside, bytes, sync)) return std::nullopt;
    return aside;
}

}  // namespace velmora
