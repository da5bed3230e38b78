/*
 * Keeps the tree in drawing order and takes subtrees into and out of the running scene. Parents
 * hold counted references to their children, while `parent_` is a plain pointer that has to be
 * cleared when a child is dropped. `enter` and `finishEntering` bring a subtree in by two stages,
 * and `leave` undoes both and ends its actions, timers and listeners. `render` follows the order
 * of the child list and hands transform and tint down.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/gfx/painter.h"
#include "engine/scene/director.h"

namespace velmora {

// A child can outlive its parent through another reference, and would then point to a destroyed
// node.
Node::~Node() {
    for (const auto& child : children_) child->parent_ = nullptr;
}

// Leaving the old parent comes first, and stops what was running on the child. It is in the new
// list before it enters, so its hooks already find their parent. A late child then catches up with
// the stages that its holder has reached.
void Node::adopt(Node& child) {
    static std::uint64_t arrivals = 0;
    if (child.parent_) child.removeFromParent();
    Node& holder = container();
    child.parent_ = &holder;
    child.arrival_ = ++arrivals;
    holder.insertInOrder(&child);
    holder.notifyChildrenChanged();
    if (holder.running_) child.enter();
    if (holder.entered_) child.finishEntering();
}

void Node::insertInOrder(Ref<Node> child) {
    // Arrival decides among equal z: a child ranked (0, 5) goes after (0, 4) and before (2, 3).
    // The binary search relies on the list being sorted this way.
    const auto rank = [](const Ref<Node>& node) { return std::pair(node->z(), node->arrival_); };
    const auto place = std::ranges::upper_bound(children_, rank(child), {}, rank);
    children_.insert(place, std::move(child));
}

// Children of an inner node count as those of the node around it, so that one is told.
void Node::notifyChildrenChanged() {
    (parent_ && parent_->inner_ == this ? parent_ : this)->onChildrenChanged();
}

// This bypasses `adopt`, so `inner` is not entered here; call it before the node itself enters a
// scene.
void Node::keepChildrenIn(const Ref<Node>& inner) {
    inner->parent_ = this;
    children_.push_back(inner);
    inner_ = inner.get();
}

void Node::removeFromParent() {
    Node* const parent = parent_;
    if (!parent) return;
    parent_ = nullptr;
    // `parent` is the node that really holds the child, which may be an inner one. The link is cut
    // before `leave`, so `onExit` already sees the node without a parent.
    std::erase(parent->children_, this);
    leave();
    parent->notifyChildrenChanged();
}

void Node::removeChild(int tag) {
    if (Node* found = child(tag)) found->removeFromParent();
}

void Node::removeAllChildren() {
    Node& holder = container();
    // The list is emptied before any hook runs, so hooks can add children without upsetting the
    // loop. These stay, and the notice comes once at the end.
    for (const auto& child : std::exchange(holder.children_, {})) {
        child->parent_ = nullptr;
        child->leave();
    }
    holder.notifyChildrenChanged();
}

Node* Node::child(int tag) const {
    for (const auto& child : children()) {
        if (child->tag() == tag) return child.get();
    }
    return nullptr;
}

Node* Node::find(std::string_view name) {
    if (look_.name == name) return this;
    for (const auto& child : children_) {
        if (Node* found = child->find(name)) return found;
    }
    return nullptr;
}

void Node::reportMissing(std::string_view name) const {
    logError("\"{}\" has no widget \"{}\" of the expected kind", look_.name, name);
}

Ref<Node> Node::clone() const {
    Ref<Node> twin = copy();
    // `children` skips an inner node and lists what it holds; `add` puts the clones into the
    // twin's own container.
    for (const auto& child : children()) twin->add(child->clone());
    return twin;
}

void Node::setZ(int z) {
    if (z == look_.z) return;
    look_.z = z;
    if (!parent_) return;
    // Keeps a reference while the node is out of the list. Its arrival number stays, so going from
    // z 0 to 1 and back restores its old place among its siblings.
    const Ref<Node> self = this;
    std::erase(parent_->children_, this);
    parent_->insertInOrder(self);
}

Transform Node::toParent() const {
    Transform transform = Transform::placing(look_.position, look_.rotation, look_.scale);
    // Moves the origin from the anchor to the bottom left corner. Unrotated at (300, 200), with
    // size 100×50, scale 2 and a centred anchor, it becomes (200, 150).
    transform.origin = transform.apply({-look_.anchor.x * look_.size.width, -look_.anchor.y * look_.size.height});
    return transform;
}

Transform Node::toWindow() const {
    return parent_ ? parent_->toWindow() * toParent() : toParent();
}

Vec2 Node::worldPosition() const {
    // The position is already in the parent's coordinates, so the node's own transform must stay
    // out.
    return parent_ ? parent_->toWindow().apply(position()) : position();
}

bool Node::isShown() const {
    for (const Node* node = this; node; node = node->parent_) {
        if (!node->isVisible()) return false;
    }
    return running_;
}

void Node::setOpacity(int opacity) {
    // Clamped before the cast to eight bits, where 256 would wrap to 0.
    look_.tint.alpha = static_cast<std::uint8_t>(std::clamp(opacity, 0, kOpaque));
}

void Node::every(std::string_view key, float interval, std::function<void(float)> callback) {
    schedule_.setTimer(key, interval, true, std::move(callback));
}

void Node::after(std::string_view key, float delay, std::function<void()> callback) {
    schedule_.setTimer(key, delay, false, [callback = std::move(callback)](float) { callback(); });
}

void Node::stopTimers() {
    schedule_.stopTimers();
    updating_ = false;
}

bool Node::isAdvancing() const {
    return running_ && !suspended_ && !director().isLeaving();
}

void Node::listen(TouchListener listener) {
    listeners_.push_back(std::make_shared<TouchListener>(std::move(listener)));
}

void Node::listenAsWidget(TouchListener listener) {
    widgetListener_ = std::make_shared<TouchListener>(std::move(listener));
}

void Node::stopListening() {
    listeners_.clear();
    onKey_ = nullptr;
}

// The three walks below go over copies of the list, because their hooks may add and remove nodes.

void Node::enter() {
    if (running_) return;
    running_ = true;
    for (const auto& child : std::vector(children_)) {
        // An earlier hook may have removed this child or the whole node, so both are checked
        // again. Children enter before their parent's `onEnter`.
        if (running_ && child->parent_ == this) child->enter();
    }
    if (running_) onEnter();
}

void Node::finishEntering() {
    if (!running_ || entered_) return;
    entered_ = true;
    for (const auto& child : std::vector(children_)) child->finishEntering();
    if (running_) onEnterTransitionDidFinish();
}

void Node::leave() {
    // The flags fall first, so a child added by a hook during the walk is not entered. A node that
    // never ran is cleared too, but gets no `onExit`.
    const bool wasRunning = std::exchange(running_, false);
    entered_ = false;
    stopActions();
    stopTimers();
    stopListening();
    widgetListener_ = nullptr;
    for (const auto& child : std::vector(children_)) child->leave();
    if (wasRunning) onExit();
}

void Node::render(Painter& painter, const Brush& outer) {
    if (!look_.visible) return;
    const Brush own{outer.transform * toParent(), outer.tint * look_.tint};
    // Without cascading, children get a default tint, so they are still drawn when this node's own
    // opacity is 0.
    const Brush inherited{own.transform, look_.cascading ? own.tint : Tint{}};
    const bool clips = clipsChildren();
    if (clips) painter.pushClip(own.transform.bounds(localBox()));

    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z() < 0; ++child) (*child)->render(painter, inherited);
    if (own.tint.alpha > 0) draw(painter, own);
    for (; child != children_.end(); ++child) (*child)->render(painter, inherited);

    if (clips) painter.popClip();
}

void Node::eachPicture(const PictureVisitor& visit) const {
    eachOwnPicture(visit);
    for (const auto& child : children_) child->eachPicture(visit);
}

Layer::Layer() {
    // Read once; a later change of the window size does not reach existing layers.
    Node::setSize(windowSize());
}

}  // namespace velmora
