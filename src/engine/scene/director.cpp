/*
 * Runs the current scene step by step and fades to the next one through black. Input, completions
 * and nodes come before the fade, so a scene replaced from a callback is not swapped out while its
 * nodes are being walked. Dead objects are released last.
 */
#include "engine/scene/director.h"

#include <cmath>

#include "engine/gfx/painter.h"
#include "engine/net/http.h"

namespace velmora {

Director& director() {
    static Director instance;
    return instance;
}

void Director::replaceScene(Ref<Scene> next, float fadeSeconds) {
    if (!next) return;
    // Half of the fade goes out and half in, so 1 s gives 30 steps each. Replacing at 15 of 30
    // with 60 new steps goes on from 30, equally dark.
    const int steps = static_cast<int>(std::lround(fadeSeconds * kStepsPerSecond / 2));
    // A fade that is under way goes on from where it stands; the first scene has nothing to fade out.
    darkness_ = !scene_ ? steps : fadeSteps_ > 0 ? darkness_ * steps / fadeSteps_ : 0;
    fadeSteps_ = steps;
    next_ = std::move(next);
}

void Director::step() {
    if (stopped_) return;
    ++stepNumber_;
    tickClock();
    input_.dispatch(isFading() ? nullptr : scene_.get());
    http::poll();
    advanceNodes();
    advanceFade();
    releaseDeadObjects();
}

void Director::advanceNodes() {
    if (!scene_ || isLeaving()) return;
    // Plain pointers will do, since no node dies before the step ends.
    busy_.clear();
    // Listed before anything runs, because an action or update may change the children that this
    // walks.
    collectBusy(*scene_);
    for (Node* node : busy_) node->schedule_.advanceActions(*node);
    for (Node* node : busy_) {
        if (node->updating_ && node->isAdvancing()) node->update(kStepSeconds);
        if (node->animated_ && node->isAdvancing()) node->animate();
    }
    for (Node* node : busy_) node->schedule_.advanceTimers(*node);
}

void Director::collectBusy(Node& node) {
    if (node.updating_ || node.animated_ || !node.schedule_.idle()) busy_.push_back(&node);
    for (const auto& child : node.children_) collectBusy(*child);
}

// With `fadeSteps_` at 2, two steps darken, the third swaps the scenes in full darkness, and two
// more brighten, the last of which also finishes the entering. With 0, all of it happens in one
// step.
void Director::advanceFade() {
    if (isLeaving()) {
        if (darkness_ < fadeSteps_) {
            ++darkness_;
            return;
        }
        if (scene_) scene_->leave();
        scene_ = std::exchange(next_, nullptr);
        arrived_ = false;
        input_.forgetTouches();
        trimImages();
        scene_->enter();
    } else if (darkness_ > 0) {
        --darkness_;
    }
    if (!arrived_ && !isLeaving() && darkness_ == 0) {
        arrived_ = true;
        scene_->finishEntering();
    }
}

void Director::draw(Painter& painter) {
    if (scene_) scene_->render(painter, {});
    if (darkness_ == 0) return;
    const auto alpha = static_cast<std::uint8_t>(kOpaque * darkness_ / fadeSteps_);
    painter.fill(painter.visibleArea(), {.tint = {kBlack, alpha}});
}

void Director::shutDown() {
    if (scene_) scene_->leave();
    scene_ = next_ = nullptr;
    input_ = {};
    releaseDeadObjects();
}

}  // namespace velmora
