#pragma once

#include <optional>
#include <span>

#include "battle/hud/hud_button.h"
#include "engine/scene/touch.h"

namespace velmora {

class SkillBar;

/// A button that the tutorial points at, and the touch on it that completes the lesson.
struct Lesson {
    HudButton button;
    TouchPhase completedBy;
    std::string_view tip;
};

/// The HUD's two tutorials: the buttons, in the first battle, and skills 4 to 6 as the warrior reaches them.
class Lessons {
public:
    /// Starts the lesson on a new skill, if one is due.
    Lessons(Node& hud, Node& layout, SkillBar& skills);

    /// Once a step.
    void update();
    /// While there is one, no other button may act.
    std::optional<HudButton> awaitedButton() const;
    void notice(HudButton button, TouchPhase phase);

private:
    void startSkillLesson(SkillBar& skills);
    void start(const Lesson& lesson);

    Node& hud_;
    Node& layout_;
    std::span<const Lesson> keyLessons_;  ///< Those not yet started.
    std::optional<Lesson> current_;
    bool teachingSkill_ = false;
};

}  // namespace velmora
