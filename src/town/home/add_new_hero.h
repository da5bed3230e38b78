#pragma once

#include "battle/screens/tap_window.h"

namespace velmora {

/// Announces the mage with a flash. The first tap closes it.
class AddNewHero : public TapWindow {
public:
    explicit AddNewHero(std::function<void()> onClosed);

protected:
    void onTap(Vec2) override { close(); }
    void onClose() override { onClosed_(); }

private:
    void reveal(Node& flash);

    std::function<void()> onClosed_;
};

}  // namespace velmora
