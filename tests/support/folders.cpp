/*
 * Gives a test process one scratch folder, made on first use, and builds an asset pack inside it.
 * Every file goes through writeScratchFile, so the pack lands under `assets/` in that folder and
 * is removed with it.
 */
#include "support/folders.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/files.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

const std::string kScratchPack = "assets/";

struct Scratch {
    Scratch() {
        if (!mkdtemp(path.data())) throw std::runtime_error("cannot create " + path);
        path += '/';
    }

    // A forked child shares the folder and must leave it to its parent.
    ~Scratch() {
        std::error_code ignored;
        if (getpid() == owner) fs::remove_all(path, ignored);
    }

    std::string path = fs::temp_directory_path() / "velmora-XXXXXX";
    pid_t owner = getpid();
};

}  // namespace

std::string sourceFolder() {
    return SOURCE_FOLDER "/";
}

const std::string& scratchFolder() {
    static const Scratch scratch;
    return scratch.path;
}

std::string writeScratchFile(std::string_view name, std::string_view bytes) {
    const fs::path path = scratchFolder() + std::string(name);
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

void useScratchAssets() {
    setAssetFolder(scratchFolder() + kScratchPack);
}

void writeAsset(std::string_view name, std::string_view bytes) {
    useScratchAssets();
    writeScratchFile(kScratchPack + std::string(name), bytes);
}

void replaceAsset(std::string_view name, std::string_view bytes) {
    // Taken before writeAsset switches the asset folder, and made absolute because a relative
    // symlink target would be resolved from the link's own folder.
    const fs::path realPack = fs::absolute(assetFolder());
    writeAsset(name, bytes);
    for (const auto& entry : fs::directory_iterator(realPack)) {
        const fs::path link = assetFolder() / entry.path().filename();
        // The replacement is already there, so its top-level name is skipped and keeps the new
        // bytes.
        if (!fs::exists(link)) fs::create_symlink(entry, link);
    }
}

}  // namespace velmora
