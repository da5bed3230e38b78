#pragma once

#include <string>

#include "data/catalogue/records.h"

namespace velmora {

/// One mission of a chain, measured against the player's progress.
class Mission {
public:
    explicit Mission(const MissionBase& record) : record_(&record) {}

    const MissionBase& record() const { return *record_; }
    bool getMissionFinish() const;
    /// "3/5", or nothing for a mission that counts nothing.
    std::string getMissionNoFinishValue() const;

private:
    const MissionBase* record_;
};

}  // namespace velmora
