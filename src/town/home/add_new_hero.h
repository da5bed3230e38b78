#pragma once

#include "data/ui/window.h"

namespace velmora {

/// Announces the mage with a flash. The first tap closes it.
class AddNewHero : public Window {
public:
    explicit AddNewHero(std::function<void()> onClosed);

protected:
    void onClose() override { onClosed_(); }

private:
    void reveal(Node& flash);

    std::function<void()> onClosed_;
};

}  // namespace velmora
