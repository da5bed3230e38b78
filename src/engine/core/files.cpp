/*
 * Turns asset names into paths and reads whole files. Reading is layered: readJsonAsset parses
 * what readAsset returns, which in turn relies on readFile; the lowest layer fails silently and
 * the upper two log. Until the asset folder is set, relative names resolve against the working
 * directory.
 */
#include "engine/core/files.h"

#include <array>
#include <filesystem>
#include <fstream>

#include "engine/core/log.h"

namespace velmora {
namespace {

std::string theAssetFolder;
std::string theWritableFolder;

std::string withSlash(std::string folder) {
    // An empty folder stays empty, since a lone slash would mean the root of the file system.
    // "data" becomes "data/", and "data/" is unchanged.
    if (!folder.empty() && !folder.ends_with('/')) folder += '/';
    return folder;
}

}  // namespace

void setAssetFolder(std::string folder) {
    theAssetFolder = withSlash(std::move(folder));
}

const std::string& assetFolder() {
    return theAssetFolder;
}

void setWritableFolder(std::string folder) {
    theWritableFolder = withSlash(std::move(folder));
}

const std::string& writableFolder() {
    return theWritableFolder;
}

std::string programFolder() {
    std::error_code ignored;
    // If the link cannot be read, the path is empty and so is the result.
    return withSlash(std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path());
}

std::string assetPath(std::string_view name) {
    return name.starts_with('/') ? std::string(name) : theAssetFolder + std::string(name);
}

bool assetExists(std::string_view name) {
    return fileExists(assetPath(name));
}

std::vector<std::string> assetsIn(std::string_view folder) {
    const std::string path = assetPath(folder);
    std::vector<std::string> names;
    std::error_code failed;
    // The error code overloads keep a missing folder from throwing: it gives an empty list, and a
    // failure midway keeps the names found so far.
    for (std::filesystem::directory_iterator entry(path.empty() ? "." : path, failed), end; !failed && entry != end;
         entry.increment(failed)) {
        std::error_code ignored;
        // Folder "a/" with file "b.png" gives "a/b.png", which readAsset accepts as it is.
        // Subfolders are skipped, not searched.
        if (entry->is_regular_file(ignored)) names.push_back(std::string(folder) + entry->path().filename().string());
    }
    return names;
}

std::optional<std::string> readAsset(std::string_view name) {
    auto bytes = readFile(assetPath(name));
    if (!bytes) logError("{}: cannot read {}", name, assetPath(name));
    return bytes;
}

Json readJsonAsset(std::string_view name) {
    const auto text = readAsset(name);
    if (!text) return {};
    std::string error;
    auto json = Json::parse(*text, &error);
    if (!json) logError("{}: malformed JSON {}", name, error);
    return std::move(json).value_or(Json());
}

bool fileExists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

std::optional<std::string> readFile(const std::string& path) {
    if (!fileExists(path)) return std::nullopt;
    std::error_code failed;
    const auto size = std::filesystem::file_size(path, failed);
    if (failed) return std::nullopt;
    // One read of the size that the file has is far quicker than growing the bytes block by block; a file that grows
    // meanwhile is still read to its end.
    std::ifstream file(path, std::ios::binary);
    std::string bytes(size, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(size));
    // Drops the unread tail if the file has shrunk since its size was taken.
    bytes.resize(file.gcount());
    std::array<char, 1 << 16> block;
    while (file.read(block.data(), block.size()) || file.gcount() > 0) bytes.append(block.data(), file.gcount());
    // Only a read that stopped at the end of the file counts; a file that failed to open never
    // sets eof, so it gives nothing too.
    if (file.bad() || !file.eof()) return std::nullopt;
    return bytes;
}

}  // namespace velmora
