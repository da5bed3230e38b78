/*
 * Runs one lesson at a time: `start` points at a button, `awaitedButton` lets the HUD hold back
 * the others, and `notice` ends the lesson on the right touch. Lessons on the buttons are taken
 * from a list for the room while the phase is ButtonTutorial. A lesson on a new skill starts from
 * the constructor and records its progress through the skill tutorial step.
 */
#include "battle/hud/lessons.h"

#include "battle/game_scene.h"
#include "battle/hud/skill_bar.h"
#include "data/global.h"
#include "data/progress/tutorial.h"
#include "data/ui/tutorial_pointer.h"
#include "engine/ui/widget.h"

namespace velmora {
namespace {

constexpr Lesson kFirstRoomLessons[] = {
    {HudButton::MoveLeft, TouchPhase::Ended, "点击左右按钮移动看看吧"},
    {HudButton::MoveRight, TouchPhase::Ended},
    {HudButton::Attack, TouchPhase::Ended, "点击攻击按钮攻击敌人！"},
    {HudButton::FirstSkill, TouchPhase::Began, "使用技能可以造成更多伤害哦"},
};
constexpr Lesson kSecondRoomLessons[] = {
    {HudButton::Transform, TouchPhase::Ended, "使用超级变身，可以自动回复生命与法力值"},
};

/// The warrior's level at which each button of the second page is taught.
constexpr std::array kSkillLessonLevels{2, 4, 5};

std::span<const Lesson> keyLessonsOf(int room) {
    if (room == 0) return kFirstRoomLessons;
    if (room == 1) return kSecondRoomLessons;
    return {};
}

}  // namespace

Lessons::Lessons(Node& hud, Node& layout, SkillBar& skills)
    : hud_(hud), layout_(layout), keyLessons_(keyLessonsOf(global().run.roomIndex)) {
    startSkillLesson(skills);
}

// Each skill has two steps, due and in progress. One that an earlier HUD left in progress starts again.
void Lessons::startSkillLesson(SkillBar& skills) {
    const int step = skillTutorialStep();
    const int slot = (step - 1) / 2;
    // Steps 1 and 2 give slot 0, steps 3 and 4 slot 1. The lower bound is tested on `step` because
    // integer division turns (0 - 1) / 2 into 0, which would pass for the first slot.
    if (step < 1 || slot >= SkillBar::kPageSize) return;
    if (global().property(HeroId::Warrior).getCurrentLevel() < kSkillLessonLevels[slot]) return;
    if (!SkillBar::isUnlocked(SkillBar::kPageSize + slot)) return;

    setSkillTutorialStep(2 * (slot + 1));
    skills.showPage(1);
    teachingSkill_ = true;
    start({SkillBar::kButtons[slot], TouchPhase::Began});
}

void Lessons::start(const Lesson& lesson) {
    current_ = lesson;
    TutorialPointer::show(hud_, hudButton(layout_, lesson.button), {.tip = lesson.tip});
}

void Lessons::update() {
    GameScene& scene = *global().gameScene;
    if (current_ || scene.processState() != ProcessState::ButtonTutorial) return;
    // Reached when the last lesson is done, or at once in a room that has none.
    if (keyLessons_.empty()) return scene.setProcessState(ProcessState::FightAfterStory);
    start(keyLessons_.front());
    keyLessons_ = keyLessons_.subspan(1);
}

std::optional<HudButton> Lessons::awaitedButton() const {
    return current_ ? std::optional(current_->button) : std::nullopt;
}

void Lessons::notice(HudButton button, TouchPhase phase) {
    if (!current_) return;
    // A touch on another button takes away the tip too, but the pointer stays until the awaited
    // one completes.
    TutorialPointer::removeTip(hud_);
    if (button != current_->button || phase != current_->completedBy) return;
    current_.reset();
    TutorialPointer::remove(hud_);
    // For slot 0 the step goes from 2 to 3, which makes slot 1 due; lessons from the room's list
    // leave it alone.
    if (std::exchange(teachingSkill_, false)) setSkillTutorialStep(skillTutorialStep() + 1);
}

}  // namespace velmora
