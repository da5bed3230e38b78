#pragma once

#include "data/types.h"
#include "engine/scene/node.h"

namespace velmora {

class DigitText;

/// A damage number or a "miss" that pops, leaps to one side and fades away.
class DigitalEffect : public Node {
public:
    /// Blows that land together take turns in this many slots, one above the other.
    static constexpr int kStackSlots = 6;

    /// `turn` counts the room's stacked numbers so far; a number that is not stacked leaves it at 0.
    static Ref<DigitalEffect> damage(int value, Facing facing, int turn = 0);
    static Ref<DigitalEffect> miss(Facing facing);

    DigitalEffect(const Ref<Node>& figure, Facing facing);
};

/// The count of a combo, ending at the node's origin. Each new count flashes large, then stays small.
class ComboDigits : public Node {
public:
    explicit ComboDigits(int count);

    void updateComboDigital(int count);
    void comboDigitalFadeout();

private:
    DigitText& small_;
    DigitText& large_;
};

}  // namespace velmora
