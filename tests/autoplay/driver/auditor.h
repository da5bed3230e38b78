#pragma once

#include "autoplay/driver/player.h"
#include "data/save/save_data.h"

namespace velmora {

/// Checks the player's belongings after every step that changes them: none is negative or there twice, none comes from
/// nowhere, and the file on disk holds them all. Make it after the launch, and keep it to the end of the session.
class Auditor {
public:
    explicit Auditor(Player& player);

private:
    void audit();
    void checkLists() const;
    void checkWearers() const;
    void checkOrigin() const;
    void checkFile() const;

    Player& player_;
    SaveData before_;
    float arenaSeenAt_ = -1'000;
};

}  // namespace velmora
