#pragma once

#include "engine/scene/sprite.h"

namespace velmora {

/// The picture of one area, with a flag and its stars on each stage that is open.
class AreaMap : public Sprite {
public:
    explicit AreaMap(std::function<void(int stage)> onFlagTapped) : onFlagTapped_(std::move(onFlagTapped)) {}

    /// Takes another area's picture, bare and as yet unseen.
    void changeMapLevel(int area);
    /// Plants the flags of `Global`'s area and difficulty, one after another.
    void initMapLevel();
    void removeMapLevel();

    /// What to tap for that stage; null while it has no flag.
    Node* flag(int stage) const;

private:
    void plantFlag(int stage);

    std::function<void(int stage)> onFlagTapped_;
};

}  // namespace velmora
