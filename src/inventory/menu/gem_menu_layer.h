#pragma once

#include <array>

#include "data/ui/window.h"
#include "town/common/slider.h"

namespace velmora {

/// The currency bar. It follows both balances by itself, and its gold button opens the exchange.
class GemMenuLayer : public Window {
public:
    GemMenuLayer();

    /// Null where the scene has none.
    static GemMenuLayer* shareGemMenuLayer();

    void updateButton();
    void buttonOut();

protected:
    bool admits(const Widget& button) override;
    void update(float dt) override;

private:
    std::array<Slider, 2> purses_;
    Label& diamonds_;
    Label& gold_;
};

}  // namespace velmora
