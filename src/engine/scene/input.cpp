/*
 * Host reports wait in one queue, which `dispatch` empties in order of arrival, with one overload
 * of `deliver` for each kind of event. A touch that begins is offered to the listeners from the
 * top of the scene down, and those that claim it are kept with the finger. Its later phases go to
 * these claims alone. Callbacks may remove nodes or ask for another scene, so a listener is tested
 * again just before it is called.
 */
#include "engine/scene/input.h"

#include <algorithm>
#include <ranges>

#include "engine/scene/director.h"

namespace velmora {

void Input::touch(TouchPhase phase, std::int64_t finger, Vec2 position) {
    if (phase == TouchPhase::Moved) {
        // Waiting moves of one finger merge: with a move to (1, 1) queued, a move to (5, 5)
        // overwrites it. The search ends at the finger's latest event of another phase, so a move
        // never slips ahead of its own Began.
        for (Event& event : std::views::reverse(queue_)) {
            auto* earlier = std::get_if<TouchEvent>(&event);
            if (!earlier || earlier->finger != finger) continue;
            if (earlier->phase != TouchPhase::Moved) break;
            earlier->position = position;
            return;
        }
    }
    queue_.emplace_back(TouchEvent{phase, finger, position});
}

void Input::cancelTouches() {
    queue_.emplace_back(CancelAll{});
}

void Input::keyReleased(Key key) {
    queue_.emplace_back(key);
}

void Input::typed(std::string utf8) {
    queue_.emplace_back(std::move(utf8));
}

void Input::captureText(Node& owner, std::function<void(const std::string&)> receiver) {
    textOwner_ = &owner;
    textReceiver_ = std::move(receiver);
}

void Input::releaseText(const Node& owner) {
    // A former owner that releases late must not cut off the node that has taken the text since.
    if (capturesText(owner)) textOwner_ = nullptr;
}

void Input::dispatch(Node* scene) {
    // The queue is emptied first, so events that a callback adds wait for the next dispatch and
    // leave this loop undisturbed. Breaking off drops the remaining events.
    for (const Event& event : std::exchange(queue_, {})) {
        if (!scene || director().isLeaving()) break;
        std::visit([&](const auto& what) { deliver(*scene, what); }, event);
    }
}

// The subscription keeps the listener alive by itself, so the node's own lists must still be asked
// whether it is registered.
bool Input::Subscription::isLive() const {
    return node && !director().isLeaving() &&
           (node->widgetListener_ == listener || std::ranges::count(node->listeners_, listener) > 0);
}

// The reverse of drawing order: below the root, children with z -1, 0 and 2 give 2, 0, the node,
// -1.
void Input::collectFromTop(Node& node, std::vector<Node*>& nodes) {
    auto child = node.children_.rbegin();
    const auto end = node.children_.rend();
    // The scene comes last, even after the children that it draws over.
    for (; child != end && ((*child)->z() >= 0 || !node.parent_); ++child) collectFromTop(**child, nodes);
    nodes.push_back(&node);
    for (; child != end; ++child) collectFromTop(**child, nodes);
}

// The lowest number not in use: with 0 and 2 down, the next finger gets 1.
int Input::freeTouchId() const {
    int id = 0;
    while (std::ranges::any_of(fingers_, [id](const auto& entry) { return entry.second.touch.id == id; })) ++id;
    return id;
}

void Input::begin(Node& scene, const TouchEvent& event) {
    std::vector<Node*> nodes;
    collectFromTop(scene, nodes);
    std::vector<Subscription> candidates;
    for (Node* node : nodes) {
        for (const auto& listener : node->listeners_) candidates.push_back({node, listener});
        if (node->widgetListener_) candidates.push_back({node, node->widgetListener_});
    }
    // Lower priority values come first. The sort must be stable to keep the order from the top
    // among equals.
    std::ranges::stable_sort(candidates, {}, [](const Subscription& entry) { return entry.listener->priority; });

    Finger finger{{freeTouchId(), event.position, event.position, event.position}};
    for (const Subscription& candidate : candidates) {
        const TouchListener& listener = *candidate.listener;
        if (!candidate.isLive() || !listener.began) continue;
        const bool claimed = listener.began(finger.touch);
        if (claimed) finger.claims.push_back(candidate);
        // `stopped` ends the offer even without a claim; `swallows` counts only for a listener
        // that claimed.
        if (finger.touch.stopped || (claimed && listener.swallows)) break;
    }
    // Kept even when unclaimed, so that its id stays taken until the finger ends.
    fingers_[event.finger] = std::move(finger);
}

void Input::deliver(Node& scene, const TouchEvent& event) {
    const auto found = fingers_.find(event.finger);
    if (event.phase == TouchPhase::Began) {
        // A finger that begins twice is cancelled first, so the old claims get their closing call.
        if (found != fingers_.end())
            deliver(scene, {TouchPhase::Cancelled, event.finger, found->second.touch.position});
        return begin(scene, event);
    }
    if (found == fingers_.end()) return;

    Touch& known = found->second.touch;
    known.previous = std::exchange(known.position, event.position);
    known.stopped = false;
    // A copy, because a callback may empty `fingers_` while the claims are being walked.
    Finger finger = found->second;
    const bool moved = event.phase == TouchPhase::Moved;
    if (!moved) fingers_.erase(found);

    for (const Subscription& claim : finger.claims) {
        const TouchListener& listener = *claim.listener;
        const auto& callback = moved                              ? listener.moved
                               : event.phase == TouchPhase::Ended ? listener.ended
                                                                  : listener.cancelled;
        if (callback && claim.isLive()) callback(finger.touch);
        // Only a move can be stopped here; Ended and Cancelled still reach the remaining live
        // claims.
        if (moved && finger.touch.stopped) break;
    }
}

void Input::deliver(Node& scene, CancelAll) {
    while (!fingers_.empty()) {
        const auto& [number, finger] = *fingers_.begin();
        deliver(scene, {TouchPhase::Cancelled, number, finger.touch.position});
    }
}

void Input::deliver(Node& scene, Key key) {
    std::vector<Node*> nodes;
    collectFromTop(scene, nodes);
    std::erase_if(nodes, [](const Node* node) { return !node->onKey_; });
    for (Node* node : nodes) {
        // Copied, because the handler may clear `onKey_` while it runs. The key goes to every
        // handler still set, as there is no claiming.
        if (const auto callback = node->onKey_; callback && !director().isLeaving()) callback(key);
    }
}

void Input::deliver(Node&, const std::string& text) {
    if (wantsText()) textReceiver_(text);
}

}  // namespace velmora
