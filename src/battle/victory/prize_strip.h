#pragma once

#include "data/goods/drop.h"
#include "engine/ui/layout.h"

namespace velmora {

/// A frame with the prize's icon on it, or for gold a coin.
Ref<ImageView> makePrizeIcon(const Drop& prize);

/// The victory screen's row of the goods won.
class PrizeStrip {
public:
    explicit PrizeStrip(Node& layout);

    /// The prize springs up at the end of the row after `delay`.
    void append(const Drop& prize, float delay = 0);
    /// Keeps a slot for a prize that is shown elsewhere, such as gold already picked up.
    void leaveEmpty();
    void scrollToEnd(float seconds) { view_.scrollToEnd(seconds); }

private:
    float pitch() const;
    void widenTo(int slots);

    ScrollView& view_;
    Node& firstSlot_;
    int count_ = 0;
};

}  // namespace velmora
