#pragma once

#include <functional>

#include "battle/victory/victory_rules.h"
#include "engine/ui/widget.h"

namespace velmora {

class Armature;

/// The victory screen's chests. Those that the stars have earned open by themselves and the others for diamonds; once
/// three are open, the diamond chest takes their place.
class ChestRow {
public:
    ChestRow(Node& boxLayer, int stars, std::function<void(const Drop&)> onPrize);

    void start();
    /// Started, and no chest is opening or about to.
    bool isWaiting() const { return waiting_; }

private:
    struct Chest {
        Armature* armature = nullptr;
        Widget* priceTag = nullptr;
        bool opened = false;
    };

    Chest& chest(ChestKind kind) { return chests_[indexOf(kind)]; }
    void place(ChestKind kind);
    void reveal(ChestKind kind);
    void buy(ChestKind kind);
    void openFree(ChestKind kind);
    void open(ChestKind kind, const std::optional<Drop>& prize, float delay);
    void showPrize(ChestKind kind, const Drop& prize);
    void goOn();
    void bringDiamondChest();
    int openedCount() const;

    Node& layer_;
    int stars_;
    std::function<void(const Drop&)> onPrize_;
    std::array<Chest, kChestKinds.size()> chests_;
    bool waiting_ = false;
};

}  // namespace velmora
