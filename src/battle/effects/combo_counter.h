#pragma once

#include "engine/scene/node.h"

namespace velmora {

class ComboDigits;

/// The badge in the top right corner that counts the hits of the running combo.
class ComboCounter : public Node {
public:
    explicit ComboCounter(int count);

    void setCount(int count);
    void fadeAway();

private:
    ComboDigits& digits_;
};

}  // namespace velmora
