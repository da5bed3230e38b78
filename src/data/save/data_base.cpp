#include "data/save/data_base.h"

#include <filesystem>

#include "data/save/save_batch.h"
#include "data/save/save_file.h"
#include "data/save/save_format.h"
#include "data/services.h"
#include "engine/core/files.h"
#include "engine/core/log.h"

namespace velmora {

DataBase& DataBase::getInstance() {
    static DataBase instance;
    return instance;
}

void DataBase::initDB() {
    path_ = writableFolder() + "myDB.json";
    logDebug("save file: {}", path_);
    mayWrite_ = true;
    if (load()) return;

    std::error_code unknown;
    if (std::filesystem::exists(path_, unknown) || unknown) keepUnusableFile();
    data_ = {};
    document_ = {};
    textOnDisk_.clear();
    upDataDB();
}

bool DataBase::load() {
    auto text = readFile(path_);
    if (!text) return false;
    std::string error;
    auto document = Json::parse(*text, &error);
    if (!document) logDebug("GetParseError {}", error);
    auto save = document ? readSave(*document) : std::nullopt;
    if (!save) return false;
    if (rewritingLoses(*save, *document)) keepMendedFile(*text);

    data_ = std::move(*save);
    document_ = std::move(*document);
    textOnDisk_ = std::move(*text);
    return true;
}

void DataBase::keepUnusableFile() {
    if (const auto aside = setFileAside(path_)) {
        logWarn("{} is not a usable save. It is kept as {}, and a new game starts.", path_, *aside);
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
        logError("cannot write {}: {}", path_, error.message());
    } else {
        textOnDisk_ = std::move(text);
    }
}

SaveBatch::SaveBatch() {
    ++dataBase().openBatches_;
}

SaveBatch::~SaveBatch() {
    --dataBase().openBatches_;
    dataBase().upDataDB();
}

}  // namespace velmora
