#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "data/types.h"

// The names by which the code reaches into the asset pack. An entry's index is its meaning: a state, a kind, an area.

namespace velmora {

inline constexpr auto kAreaNames =
    std::to_array<std::string_view>({"冒险平原", "巴拉巴拉沙漠", "秘法丛林", "水晶矿洞"});
inline constexpr auto kDifficultyKeys = std::to_array<std::string_view>({"normal", "hard", "hell"});

inline constexpr auto kTileLogicKinds =
    std::to_array<std::string_view>({"ground", "platform", "ladderup1", "ladderup2", "ladderup3", "ladderdown1",
                                     "ladderdown2", "ladderdown3", "mapbox", "mapexit", "mapland", "mapair"});

/// By hero state; both heroes share them.
inline constexpr auto kHeroAnimationNames = std::to_array<std::string_view>(
    {"0_stand",    "1_move",      "2_ladder",    "3_climb",     "4_jump",      "5_jumpd",     "6_flydown",
     "7_landing",  "8_hit",       "9_blast",     "10_dead",     "11_attack1",  "12_atpass1",  "13_attack2",
     "14_atpass2", "15_attack3",  "16_atpass3",  "17_strike1",  "18_stpass1",  "19_strike2",  "20_stpass2",
     "21_strike3", "22_stpass3",  "23_compact1", "24_impact1",  "25_compact2", "26_impact2",  "27_compact3",
     "28_impact3", "29_compact4", "30_impact4",  "31_compact5", "32_impact5",  "33_compact6", "34_impact6"});
/// Stands in for the mage's state 13 in button mode.
inline constexpr std::string_view kButtonModeAttack2 = "35_attack2_buttonmode";

/// By monster state.
inline constexpr auto kEnemyAnimationNames =
    std::to_array<std::string_view>({"stand", "move", "attack", "normal", "stay", "blast", "highblast", "pursuit",
                                     "flydown", "landing", "die", "bullet"});
/// By boss body state.
inline constexpr auto kBossAnimationNames = std::to_array<std::string_view>(
    {"stand", "move",   "normal",  "stay",    "blast",   "highblast", "pursuit", "flydown", "landing", "die",
     "fury",  "impact", "attack1", "attack2", "attack3", "attack4",   "attack5", "attack6", "attack",  "bullet"});
/// Standby, hit and die for each of the three kinds of treasure box.
inline constexpr auto kBoxAnimationNames = std::to_array<std::string_view>(
    {"standby_s", "hit_s", "die_s", "standby_g", "hit_g", "die_g", "standby_d", "hit_d", "die_d"});
/// By status type.
inline constexpr auto kDebuffMovementNames = std::to_array<std::string_view>({"stun", "burn", "freeze", "burn"});

/// A run of frame events that differ only in a final number, which counts from 0.
struct NumberedEvents {
    std::string_view stem;
    int count;

    /// The number of `event`, if it is one of these.
    std::optional<int> match(std::string_view event) const;
};

inline constexpr NumberedEvents kImpactOffsetEvents{"impact1offsetx", 45};

inline constexpr int kWeaponImageCount = 27;  // For each hero.
inline constexpr int kHatImageCount = 20;

/// The skins that dress a hero, by the "imageId" of the piece worn, which counts from 0.
std::string weaponImage(HeroId hero, int imageId);
std::string hatImage(int imageId);
std::string hatOverlayImage(int imageId);

}  // namespace velmora
