#pragma once

#include <string>

#include "battle/effects/armature_effect.h"

namespace velmora {

class Hero;

enum class PickupKind { Coin, Item, HpOrb, MpOrb };

/// Loot that springs out on the room map and waits for the played hero's touch; a coin waits only a second.
/// The battle's totals were raised when it dropped, so a coin or an item only moves the counters of the HUD.
class Pickup : public ArmatureEffect {
public:
    static Ref<Pickup> coin(int gold);
    static Ref<Pickup> item(std::string dropName);

    explicit Pickup(PickupKind kind);

protected:
    void update(float dt) override;

private:
    void springOut();
    void collect();
    void announceItem() const;
    void flyTo(Vec2 counter, std::string_view movement) const;

    PickupKind kind_;
    int gold_ = 0;
    std::string dropName_;
};

}  // namespace velmora
