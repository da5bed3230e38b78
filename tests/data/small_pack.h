#pragma once

#include <functional>
#include <string>

#include "engine/core/json.h"

namespace velmora {

inline constexpr int kSword = 10001;
inline constexpr int kRolledSword = 10020;
inline constexpr int kRod = 11005;
inline constexpr int kHat = 20001;
inline constexpr int kRuby = 9001;
inline constexpr int kShard = 5001;

/// Fills the scratch pack with a few rows of every catalogue, so that no test depends on the game's balance.
void writeSmallPack();
/// Loads the game from the small pack, and from a new save that `edit` may change first.
void loadSmallGame(const std::function<void(Json& gamedata, Json& warrior)>& edit = {});

Json json(std::string_view text);
Json newSave();
std::string savePath();
void writeSaveFile(std::string_view text);
/// The "gamedata" object on the disk.
Json savedGame();

/// Runs `launch` in a process of its own, and says whether it ended well and with no test failure.
bool inAnotherProcess(const std::function<void()>& launch);

}  // namespace velmora
