/*
 * Hangs an aura on a bearer and takes it off when its time is up. `attach` tags the node by its
 * type, which is how `isOn` finds it again. From then on `update` compares the clock with the
 * start time, and at the end it fades the aura, removes it and calls `onEnd`.
 */
#include "actors/hero/buff.h"

#include <array>

#include "actors/common/status_effects.h"
#include "actors/hero/hero_state.h"
#include "data/game_data.h"
#include "data/game_time.h"
#include "engine/skeleton/armature.h"

namespace velmora {
namespace {

struct Aura {
    std::string_view armature;
    std::string_view movement;
    int z;
    float fadeSeconds = 0;
};
// The rows follow the order of `BuffType`, which indexes them.
constexpr std::array<Aura, 5> kAuraByType{{
    {"bufflist", "buff1", 2},
    {"bufflist", "front_buff0", 2, 0.2f},
    {"bufflist", "back_buff0", -1, 0.2f},
    {"bufflist", "back_buff1", -1},
    {"ef06", "skill6", 2},
}};
constexpr int kAuraTags = 2000;
constexpr int kLifetimeMillis = 30'000;

int tagOf(BuffType type) {
    return kAuraTags + static_cast<int>(type);
}

int lifetimeOf(BuffType type) {
    if (type != BuffType::CrimsonLotus) return kLifetimeMillis;
    // It lasts as long as the fire that it sets.
    const Skill& skill = gameData().skills(HeroId::Warrior).at(skillOf(HeroState::WindUp6));
    return static_cast<int>(debuffDuration(DebuffType::SkillBurn, skill.getLv()));
}

}  // namespace

Buff& Buff::attach(Node& bearer, BuffType type, std::function<void()> onEnd) {
    return bearer.add(make<Buff>(type, std::move(onEnd)), kAuraByType[indexOf(type)].z, tagOf(type));
}

bool Buff::isOn(const Node& bearer, BuffType type) {
    return bearer.child(tagOf(type));
}

Buff::Buff(BuffType type, std::function<void()> onEnd)
    : type_(type), onEnd_(std::move(onEnd)), lifetime_(lifetimeOf(type)), start_(getCurrentTime()) {
    const Aura& aura = kAuraByType[indexOf(type)];
    add(make<Armature>(aura.armature, aura.movement)).setAdditive(true);
    setCascading(true);
    // The boss's aura gets no updates, so its lifetime is never checked and `onEnd` is not called
    // for it.
    setUpdating(type != BuffType::BossFury);
}

void Buff::update(float) {
    if (millisSince(start_) < lifetime_) return;
    // Updates stop first; otherwise each frame of the fade would start another fade and call
    // `onEnd` again.
    setUpdating(false);
    run(act::sequence({act::fadeOut(kAuraByType[indexOf(type_)].fadeSeconds), act::removeSelf()}));
    // Called as the fade begins, so for up to 0.2 seconds afterwards the aura is still attached.
    if (onEnd_) onEnd_();
}

}  // namespace velmora
