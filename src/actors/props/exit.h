#pragma once

#include "engine/scene/node.h"

namespace velmora {

class Armature;

enum class ExitType { Room = 0, LadderUp = 1, LadderDown = 2 };

/// The room's exit or one end of a ladder. While the played hero stands on it, the HUD shows its move button.
class Exit : public Node {
public:
    static constexpr int kNoNumber = -1;

    /// Ladders are numbered from 0; the room's exit has no number.
    explicit Exit(ExitType type, int number = kNoNumber);

protected:
    void update(float dt) override;

private:
    ExitType exitType_;
    int exitNumber_;
    Armature& exitArmature_;
    float contactSeconds_ = 0;
};

}  // namespace velmora
