#include "data/ui/tutorial_pointer.h"

#include "data/ui/fade_tips.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/armature.h"

namespace velmora {
namespace {

constexpr int kTipTag = 1;
constexpr float kHandLength = 76;

}  // namespace

TutorialPointer& TutorialPointer::show(Node& parent, Node& target, const PointerOptions& options) {
    remove(parent);
    return parent.add(make<TutorialPointer>(target, options), kTag, kTag);
}

void TutorialPointer::keepOn(Node& parent, Node* target, const PointerOptions& options) {
    if (!target) return remove(parent);
    const TutorialPointer* pointer = parent.child<TutorialPointer>(kTag);
    if (!pointer || pointer->target() != target) show(parent, *target, options);
}

void TutorialPointer::removeTip(Node& parent) {
    if (Node* pointer = parent.child(kTag)) pointer->removeChild(kTipTag);
}

TutorialPointer::TutorialPointer(Node& target, const PointerOptions& options)
    : target_(&target), offset_(options.offset), hand_(make<Armature>("teach", options.movement)) {
    add(make<ColorLayer>(kBlack, options.dim));
    if (!options.tip.empty()) add(FadeTips::panel(options.tip), 0, kTipTag);
    add(hand_);
    setUpdating(true);
}

void TutorialPointer::follow() {
    // Undoes the parent's placement, so that the children are placed in screen points.
    const Transform fromScreen = parent()->toWindow().inverse();
    setPosition(fromScreen.origin);
    setScale({fromScreen.xAxis.x, fromScreen.yAxis.y});
    if (!target_) return;
    hand_->setPosition(target_->worldBox().center() + offset_);
    // Near the bottom edge the hand reaches down from above, so that it stays in sight.
    hand_->setScale({1, hand_->y() < kHandLength ? -1.0f : 1.0f});
}

}  // namespace velmora
