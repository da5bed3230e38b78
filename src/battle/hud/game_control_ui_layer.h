#pragma once

#include "engine/scene/node.h"

namespace velmora {

enum class ExitType;

/// The battle HUD.
class GameControlUILayer : public Layer {
public:
    GameControlUILayer();

    bool controlsEnabled() const { return controlsEnabled_; }
    void setControlsEnabled(bool enabled) { controlsEnabled_ = enabled; }
    void removeKey();
    void addKey();
    void updateItemNum();

    void appendMoveButtonEffect(ExitType type, int number, Vec2 point);
    void updateMoveButtonEffectPosition(ExitType type, int number, Vec2 point);
    void removeMoveButtonEffect(ExitType type, int number);

private:
    bool controlsEnabled_ = false;
};

}  // namespace velmora
