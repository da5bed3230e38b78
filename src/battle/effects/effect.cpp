/*
 * Turns an `EffectKind` into an armature that plays, scaled and timed by one row of a table. The
 * row also decides how the effect ends: with its movement, after a fixed time, or not by itself.
 * Speed lines are then tilted and mirrored through `setSlant`.
 */
#include "battle/effects/effect.h"

#include <array>

#include "engine/core/random.h"
#include "engine/skeleton/armature.h"

namespace velmora {
namespace {

enum class Ending { WithMovement, Timed, Never };

struct EffectLook {
    std::string_view armature;
    std::string_view movement;
    Ending ending = Ending::WithMovement;
    float scale = 1;
    int extraTenths = 0;  ///< Up to this many tenths are added to the scale at random.
};

// Indexed by `EffectKind`, so the rows must keep the order of that enum.
constexpr std::array<EffectLook, 11> kLooks{{
    {"ef01", "normal", Ending::WithMovement, 2, 5},
    {"ef01", "critical", Ending::WithMovement, 3, 5},
    {"ef01", "normal2"},
    {"ef01", "critical2"},
    {"ef02", "circle", Ending::WithMovement, 0.5f},
    {"ef03", "ef03"},
    {"ef03", "ef03_2"},
    {"ef04", "horizontal", Ending::Timed},
    {"ef04", "vertical", Ending::Timed},
    {"ef04", "central", Ending::Timed},
    {"ef05", "ef05", Ending::Never},
}};

constexpr float kFadeSeconds = 0.1f;
constexpr float kHoldSeconds = 0.5f;
constexpr std::array<float, 3> kDegreesBySlant{0, 8, -8};

}  // namespace

Effect::Effect(EffectKind kind) : ArmatureEffect(kLooks[indexOf(kind)].armature, kLooks[indexOf(kind)].movement) {
    const EffectLook& look = kLooks[indexOf(kind)];
    const int tenths = look.extraTenths > 0 ? getRandom(0, look.extraTenths) : 0;
    // A normal sword spark gets 2.0 to 2.5, a critical one 3.0 to 3.5. The scale sits on the
    // armature, so `setSlant`, which scales the node, does not overwrite it.
    armature().setScale(look.scale + static_cast<float>(tenths) / 10);

    if (look.ending == Ending::WithMovement) {
        removeWhenComplete();
    } else if (look.ending == Ending::Timed) {
        armature().setOpacity(0);
        // Visible for 0.1 + 0.5 + 0.1 = 0.7 seconds, however long the movement is.
        armature().run(act::sequence({act::fadeIn(kFadeSeconds), act::delay(kHoldSeconds), act::fadeOut(kFadeSeconds),
                                      act::call([this] { removeFromParent(); })}));
    }
}

void Effect::setSlant(LineSlant slant, Facing facing) {
    setScale({signOf(facing), 1});
    // Mirroring alone would not turn the tilt, so the angle changes sign with the facing too.
    setRotation(kDegreesBySlant[indexOf(slant)] * signOf(facing));
}

}  // namespace velmora
