#include "data/save/data_base.h"

#include <cerrno>
#include <filesystem>

#include "data/save/save_batch.h"
#include "data/save/save_file.h"
#include "data/save/save_format.h"
#include "data/services.h"
#include "data/startup.h"
#include "data/ui/fade_tips.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/scene/director.h"

namespace velmora {

DataBase& DataBase::getInstance() {
    static DataBase instance;
    return instance;
}

namespace {

/// Far beyond any save that a game writes, which is a few kilobytes, and small enough to read at once.
constexpr std::size_t kMaxSaveBytes = 4 << 20;

/// Why a save failed, in the player's words.
std::string reasonOf(const std::error_code& error) {
    switch (error.value()) {
        case ENOSPC: return "磁盘空间不足";
        case EDQUOT: return "磁盘配额已用完";
        case EROFS: return "磁盘为只读";
        case EACCES:
        case EPERM: return "没有写入权限";
        case EIO: return "磁盘读写出错";
        default: return fmt::format("系统错误 {}", error.value());
    }
}

}  // namespace

void DataBase::initDB() {
    path_ = throughLinks(writableFolder() + "myDB.json");
    logDebug("save file: {}", path_);
    removeDraft(path_);
    mayWrite_ = true;
    if (load()) return;

    data_ = {};
    document_ = {};
    textOnDisk_.clear();
    upDataDB();
}

bool DataBase::load() {
    FileBytes file = readFileUpTo(path_, kMaxSaveBytes);
    switch (file.outcome) {
        case FileBytes::Outcome::Read: break;
        case FileBytes::Outcome::Absent: return false;
        case FileBytes::Outcome::NotAFile: keepUnusableFile("is not a file"); return false;
        case FileBytes::Outcome::TooLarge:
            keepUnusableFile(fmt::format("is larger than {} MB, which no save is", kMaxSaveBytes >> 20));
            return false;
        case FileBytes::Outcome::Unreadable:
            mayWrite_ = false;
            throw StartupError(
                fmt::format("{} cannot be read ({}). It is left alone; let the game read it, or move it "
                            "away to start a new game.",
                            path_, file.error.message()));
        case FileBytes::Outcome::LinkToNothing: {
            // Its target may be on a disk that is not there yet, and a new game there would later cost the old one.
            mayWrite_ = false;
            std::error_code error;
            throw StartupError(
                fmt::format("{} is a link to {}, which is not there. It is left alone; bring the file back, or "
                            "remove the link to start a new game.",
                            path_, std::filesystem::read_symlink(path_, error).string()));
        }
    }
    std::string error;
    int dropped = 0;
    auto document = Json::parseLeniently(file.bytes, dropped, &error);
    if (!document) {
        logDebug("GetParseError {}", error);
        keepUnusableFile("is not a usable save");
        return false;
    }
    auto save = readSave(*document);
    if (!save) {
        keepUnusableFile("is not a usable save");
        return false;
    }
    if (dropped > 0 || rewritingLoses(*save, *document)) keepMendedFile(file.bytes);

    data_ = std::move(*save);
    document_ = std::move(*document);
    textOnDisk_ = std::move(file.bytes);
    return true;
}

void DataBase::keepUnusableFile(std::string_view why) {
    if (const auto aside = setFileAside(path_)) {
        logWarn("{} {}. It is kept as {}, and a new game starts.", path_, why, *aside);
    } else {
        mayWrite_ = false;
        logError("{} can be neither used nor moved. It is left alone, and this game will not be saved.", path_);
    }
}

// The game goes on with what it could read, and the file as it was stays beside it.
void DataBase::keepMendedFile(std::string_view text) {
    if (const auto copy = keepCopyAside(path_, text, settings().syncSaves)) {
        logWarn("{} holds values that this game cannot use. It is kept as {}, and the game goes on without them.",
                path_, *copy);
    } else {
        mayWrite_ = false;
        logError(
            "{} holds values that this game cannot use, and no copy of it can be made. It is left alone, and "
            "this game will not be saved.",
            path_);
    }
}

void DataBase::upDataDB() {
    if (!mayWrite_ || openBatches_ > 0) return;
    writeSave(data_, document_);
    std::string text = document_.dump();
    if (text == textOnDisk_) return;

    if (const std::error_code error = replaceFile(path_, text, settings().syncSaves)) {
        reportFailedWrite(error);
    } else {
        textOnDisk_ = std::move(text);
        failureShown_ = false;
    }
}

// The next change tries again, so the player hears of it once, as soon as there is a scene to tell it in.
void DataBase::reportFailedWrite(const std::error_code& error) {
    logError("cannot write {}: {}", path_, error.message());
    Scene* scene = director().scene();
    if (failureShown_ || !scene || director().isLeaving()) return;
    showTip(*scene, fmt::format("存档失败：{}，稍后会再试", reasonOf(error)));
    failureShown_ = true;
}

SaveBatch::SaveBatch() {
    ++dataBase().openBatches_;
}

SaveBatch::~SaveBatch() {
    --dataBase().openBatches_;
    dataBase().upDataDB();
}

}  // namespace velmora
