#pragma once

namespace velmora {

class Label;
class Node;
class ProgressBar;

/// What the HUD reports: the heroes' portraits and bars, the boss's bar, and the gold and boxes picked up.
class StatusPanel {
public:
    explicit StatusPanel(Node& layout);

    void update();

private:
    ProgressBar& hp_;
    ProgressBar& mp_;
    ProgressBar& partnerHp_;
    Node& bossFrame_;
    ProgressBar& bossHp_;
    ProgressBar& bossHpGloss_;
    Label& gold_;
    Label& boxes_;
};

}  // namespace velmora
