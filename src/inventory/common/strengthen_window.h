#pragma once

#include <functional>

#include "data/ui/window.h"
#include "inventory/rules/belonging.h"

namespace velmora {

/// Raises one piece of equipment a level with each press, and shows what the next level costs and brings.
class StrengthenWindow : public Window {
public:
    StrengthenWindow(const Belonging& piece, std::function<void()> onStrengthened);

private:
    void refresh(const Equip& piece);
    void showGains(const Equip& piece);
    void press();

    Belonging piece_;
    std::function<void()> onStrengthened_;
};

}  // namespace velmora
