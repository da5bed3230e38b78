#pragma once

#include "battle/screens/tap_window.h"
#include "data/types.h"

namespace velmora {

/// What the heroes gained with their new level, a page for each, and any new skill. Add it to any layer after the
/// level-up; it recomputes both heroes, and closes itself.
class LevelUpPanel : public TapWindow {
public:
    explicit LevelUpPanel(std::function<void()> onClosed = {});

protected:
    void onTap(Vec2 point) override;
    void onClose() override;

private:
    void showPage(HeroId hero);
    void showNewSkill(HeroId hero);

    std::function<void()> onClosed_;
    HeroId page_ = HeroId::Warrior;
};

}  // namespace velmora
