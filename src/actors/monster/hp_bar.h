#pragma once

#include <cstdint>

#include "engine/scene/node.h"

namespace velmora {

class FoeProperty;
class ProgressBar;

/// The bar over a monster. It shows for a moment after each wound, unless it is permanent.
class HpBar : public Node {
public:
    HpBar(const FoeProperty& property, bool permanent);

    void show();
    /// To be called on every AI tick.
    void updateShowHpBar();

private:
    void updateHpBar();

    const FoeProperty& property_;
    bool permanent_;
    ProgressBar* fill_ = nullptr;
    std::uint32_t hpBarTime_ = 0;
};

}  // namespace velmora
