#pragma once

#include "data/types.h"
#include "data/ui/window.h"

namespace velmora {

struct ModeTerms;

/// The way into the boss-rush challenge or into mining: a difficulty to choose, the rules, and the start.
class ModeEntry : public Window {
public:
    explicit ModeEntry(BattleType mode);

protected:
    bool admits(const Widget& button) override;
    void onExit() override;

private:
    void choose(Difficulty difficulty);
    void addDesc();
    void start();

    BattleType mode_;
    const ModeTerms& terms_;
    Difficulty difficulty_ = Difficulty::Normal;
};

}  // namespace velmora
