#pragma once

#include <array>
#include <string_view>

#include "data/types.h"

namespace velmora {

/// The twelve attributes that equipment, gems and passive skills give.
struct Attributes {
    int dmg = 0, mDmg = 0;
    int pow = 0, dex = 0, wis = 0, luk = 0;
    int def = 0, mDef = 0, hit = 0, mHit = 0, avd = 0, mAvd = 0;

    bool operator==(const Attributes&) const = default;

    /// How much they are worth to `hero`, for picking the best piece or gem.
    constexpr int getCapacity(HeroId hero) const {
        return hero == HeroId::Warrior ? dmg + pow / 7 + dex / 30 + wis / 60 + luk / 60
                                       : mDmg + pow / 60 + dex / 60 + wis / 7 + luk / 30;
    }
};

struct AttributeField {
    int Attributes::*member;
    std::string_view key;    ///< In the catalogues.
    std::string_view label;  ///< On screen.
};

/// In the order in which the windows list them.
inline constexpr std::array<AttributeField, 12> kAttributeFields{{
    {&Attributes::dmg, "dmg", "攻击力"},
    {&Attributes::mDmg, "mDmg", "魔法力"},
    {&Attributes::pow, "pow", "力量"},
    {&Attributes::dex, "dex", "敏捷"},
    {&Attributes::wis, "wis", "智力"},
    {&Attributes::luk, "luk", "幸运"},
    {&Attributes::def, "def", "物理防御"},
    {&Attributes::mDef, "mDef", "魔法防御"},
    {&Attributes::hit, "hit", "物理命中"},
    {&Attributes::mHit, "mHit", "魔法命中"},
    {&Attributes::avd, "avd", "物理回避"},
    {&Attributes::mAvd, "mAvd", "魔法回避"},
}};

}  // namespace velmora
