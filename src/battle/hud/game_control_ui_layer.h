#pragma once

#include "battle/hud/held_keys.h"
#include "battle/hud/lessons.h"
#include "battle/hud/passages.h"
#include "battle/hud/potion_belt.h"
#include "battle/hud/skill_bar.h"
#include "battle/hud/status_panel.h"
#include "engine/scene/node.h"

namespace velmora {

/// The battle HUD, in the control mode that was chosen when it was built. It passes each touch that gets through its
/// gates on to the part that it is meant for.
class GameControlUILayer : public Layer {
public:
    /// Hosts find the HUD by the tag of its layout.
    static constexpr int kLayoutTag = 6000;

    GameControlUILayer();

    bool controlsEnabled() const { return controlsEnabled_; }
    void setControlsEnabled(bool enabled) { controlsEnabled_ = enabled; }

    /// Hide and show the move and attack buttons, in the mode that has them.
    void removeKey() { showKeys(false); }
    void addKey() { showKeys(true); }
    void updateItemNum() { potions_.updateItemNum(); }

    Passages& passages() { return passages_; }
    const Lessons& lessons() const { return lessons_; }

protected:
    void update(float dt) override;

private:
    void connect(HudButton button);
    void showKeys(bool visible);

    void onTouchEvent(HudButton button, TouchPhase phase);
    void press(HudButton button);
    void tap(HudButton button);
    void useSkill(HudButton button);

    const bool hasKeys_;
    Node& layout_;
    StatusPanel status_;
    SkillBar skills_;
    PotionBelt potions_;
    Passages passages_;
    Lessons lessons_;
    HeldKeys keys_;
    bool controlsEnabled_ = false;
};

}  // namespace velmora
