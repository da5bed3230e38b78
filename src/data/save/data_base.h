#pragma once

#include <string>
#include <system_error>

#include "data/save/save_data.h"
#include "engine/core/json.h"

namespace velmora {

/// The save and its file, "myDB.json". Its text holds the account id, so none of it may reach the log.
class DataBase {
public:
    static DataBase& getInstance();

    /// Reads the file, or starts a new game. A file that is no save is kept beside the new one, and so is a copy of
    /// a save that holds anything that the game cannot use. Throws StartupError, leaving the file alone, when it
    /// cannot be read.
    void initDB();
    bool isOpen() const { return !path_.empty(); }

    SaveData& data() { return data_; }
    /// Brings the file up to date, unless it is not open yet or a SaveBatch is alive.
    void upDataDB();

private:
    friend class SaveBatch;

    DataBase() = default;

    bool load();
    void keepUnusableFile(std::string_view why);
    void keepMendedFile(std::string_view text);
    void reportFailedWrite(const std::error_code& error);

    SaveData data_;
    Json document_;  // Carries the members that this version does not know.
    std::string path_;
    std::string textOnDisk_;
    bool mayWrite_ = false;
    /// The player has been told that the last write failed.
    bool failureShown_ = false;
    int openBatches_ = 0;
};

inline DataBase& dataBase() {
    return DataBase::getInstance();
}

inline SaveData& saveData() {
    return dataBase().data();
}

}  // namespace velmora
