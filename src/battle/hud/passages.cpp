#include "battle/hud/passages.h"

#include "actors/props/exit.h"
#include "battle/effects/ui_effect.h"
#include "battle/game_layer.h"
#include "battle/hud/hud_button.h"
#include "data/global.h"
#include "data/services.h"
#include "engine/ui/widget.h"

namespace velmora {
namespace {

/// Round the hero's head, wide enough for the arrow that the pack draws beside it.
constexpr Size kTargetSize{128, 112};
constexpr int kTutorialHealing = 500;

/// Hosts find the targets by these tags.
struct Tags {
    int arrow;
    int target;
};

Tags tagsOf(ExitType type, int number) {
    if (type == ExitType::Room) return {300, 301};
    return type == ExitType::LadderUp ? Tags{400 + number, 450 + number} : Tags{500 + number, 550 + number};
}

}  // namespace

void Passages::show(ExitType type, int number, Vec2 point) {
    const Tags tags = tagsOf(type, number);
    if (!hud_.child(tags.target)) {
        hud_.add(make<MoveButtonEffect>(type), 0, tags.arrow);
        Widget& target = hud_.add(make<Widget>(), 0, tags.target);
        target.setSize(kTargetSize);
        target.setTouchable(true);
        target.onTouch([this, type, number](Widget& button, TouchPhase phase) {
            if (!admits_()) return;
            if (phase == TouchPhase::Began) {
                take(type, number);
                pulse(button, Pulse::Short);
            }
            if (phase == TouchPhase::Cancelled) pulse(button, Pulse::Cancel);
        });
    }
    move(type, number, point);
}

void Passages::move(ExitType type, int number, Vec2 point) {
    const Tags tags = tagsOf(type, number);
    for (const int tag : {tags.arrow, tags.target}) {
        if (Node* part = hud_.child(tag)) part->setPosition(point);
    }
}

void Passages::hide(ExitType type, int number) {
    const Tags tags = tagsOf(type, number);
    for (const int tag : {tags.arrow, tags.target}) hud_.removeChild(tag);
}

void Passages::take(ExitType type, int number) {
    // The target stays for its pulse until the hero is seen to have left; without the arrow, a second touch does
    // nothing.
    const int arrow = tagsOf(type, number).arrow;
    if (!hud_.child(arrow)) return;
    hud_.removeChild(arrow);
    if (type == ExitType::Room) return leaveRoom();
    playLayer().updateHeroPosition(type == ExitType::LadderUp ? ExitType::LadderDown : ExitType::LadderUp, number);
}

void Passages::leaveRoom() {
    if (std::exchange(exitTaken_, true)) return;
    Run& run = global().run;
    ++run.roomIndex;
    run.roomMap = run.dungeons->getRoomMap(run.roomIndex);
    // What was left lying on the floor counts too.
    run.goldShown = run.goldGained;
    run.boxesShown = run.boxesGained;
    if (global().battleType == BattleType::Tutorial) global().property(HeroId::Warrior).addHp(kTutorialHealing);
    sceneFlow().goToNextRoom();
}

}  // namespace velmora
