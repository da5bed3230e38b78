#pragma once

namespace velmora {

/// Hands experience to both heroes a little each step, so that a bar can follow. The played hero's level sets the pace.
class ExpTally {
public:
    explicit ExpTally(int gain = 0);

    /// Tells whether this step brought a new level.
    bool step();
    /// Everything has been handed over, or the heroes are at the last level.
    bool isDone() const;

    int shownExp() const { return shown_; }

private:
    bool countUpTo(int target);

    int remaining_;
    int start_;  ///< Where the bar stood when it began on this level.
    int shown_;
};

}  // namespace velmora
