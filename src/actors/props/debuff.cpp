/*
 * Places a status effect on an actor's body and removes it when its time or its animation is over.
 * createDebuff sets the position in the actor's own coordinates, so the node must become that
 * actor's child.
 */
#include "actors/props/debuff.h"

#include "actors/common/loot.h"
#include "data/names.h"
#include "engine/core/random.h"
#include "engine/skeleton/armature.h"

namespace velmora {

Ref<Debuff> Debuff::createDebuff(DebuffType type, Size body) {
    auto debuff = make<Debuff>(type);
    if (type == DebuffType::Stun) {
        // Stun sits at the top of the body and frost at half its height; other types get a random
        // spot on it.
        debuff->setY(body.height);
    } else if (type == DebuffType::Freeze) {
        debuff->setY(body.height / 2);
        debuff->setRotation(static_cast<float>(getRandom(0, 360)));
    } else {
        const auto height = static_cast<float>(getRandom(0, static_cast<int>(body.height)));
        debuff->setPosition(randomPointAcross({0, height}, body.width));
    }
    return debuff;
}

Debuff::Debuff(DebuffType type) {
    Armature& armature = add(make<Armature>("debuff", kDebuffMovementNames[indexOf(type)]));
    armature.setAdditive(true);
    if (type == DebuffType::Stun) {
        // Stun lasts as long as the status itself, whose duration is in milliseconds: 2500 gives
        // 2.5 seconds. The others leave once their movement has run out.
        run(act::sequence({act::delay(debuffDuration(type) / 1000.0f), act::removeSelf()}));
    } else {
        armature.onComplete([this](const std::string&) { removeFromParent(); });
    }
}

}  // namespace velmora
