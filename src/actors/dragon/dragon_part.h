#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace velmora {

enum class DragonPart { LeftHead, RightHead, Body, MiddleHead, LeftClaw, RightClaw };

inline constexpr std::array kDragonParts{DragonPart::LeftHead,   DragonPart::RightHead, DragonPart::Body,
                                         DragonPart::MiddleHead, DragonPart::LeftClaw,  DragonPart::RightClaw};

/// The parts that have HP, in the order in which they revive.
inline constexpr std::array kDragonFighters{DragonPart::LeftHead, DragonPart::RightHead, DragonPart::MiddleHead,
                                            DragonPart::LeftClaw, DragonPart::RightClaw};

/// `Die` is one part falling; `Dead` is the pose of the whole dragon before it wakes and after it is beaten.
enum class DragonMove { Stand, Die, Reborn, Attack1, Attack2, Attack3, Attack4, Attack5, Attack6, Appear, Dead };

/// One value for each part of the dragon.
template <typename T>
struct PerDragonPart {
    std::array<T, kDragonParts.size()> values{};

    constexpr T& operator[](DragonPart part) { return values[static_cast<std::size_t>(part)]; }
    constexpr const T& operator[](DragonPart part) const { return values[static_cast<std::size_t>(part)]; }
};

constexpr bool isSideHead(DragonPart part) {
    return part == DragonPart::LeftHead || part == DragonPart::RightHead;
}
constexpr bool isHead(DragonPart part) {
    return isSideHead(part) || part == DragonPart::MiddleHead;
}
constexpr bool isClaw(DragonPart part) {
    return part == DragonPart::LeftClaw || part == DragonPart::RightClaw;
}
constexpr bool isAttack(DragonMove move) {
    return move >= DragonMove::Attack1 && move <= DragonMove::Attack6;
}

/// For example "attack1_4_arml". The effect that an attack releases has a movement of the same name.
std::string movementName(DragonPart part, DragonMove move);

/// For example "arml".
const char* shortName(DragonPart part);
/// What the log calls the part.
const char* displayName(DragonPart part);

}  // namespace velmora
