#pragma once

#include <optional>

#include "data/goods/drop.h"
#include "engine/scene/node.h"

namespace velmora {

class Armature;

/// A treasure chest that opens when a hero's attack touches it, shows what it held and fades away.
class Box : public Node {
public:
    /// 0 wood, 1 silver, 2 gold, 3 diamond; null for any other index.
    static Ref<Box> createBox(int index);

    explicit Box(std::string_view armatureName);

    /// Rolls what the chest holds, and tells whether it holds anything.
    bool initBoxDrop(int dropTableId);
    void openBoxLogic();
    bool getOpen() const { return open_; }
    Rect getBlockCollision(Vec2 at) const;

private:
    void dropGoods();

    Armature& boxArmature_;
    std::optional<Drop> boxDrop_;
    bool open_ = false;
};

}  // namespace velmora
