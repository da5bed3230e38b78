#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/scene/node.h"

namespace velmora {

/// Queues what the host reports, and hands it to the scene's listeners at the start of the next step.
class Input {
public:
    /// `finger` is any number by which the host tells fingers apart; `position` is in window coordinates.
    void touch(TouchPhase phase, std::int64_t finger, Vec2 position);
    /// Cancels every finger that is down, as when the game goes to the background.
    void cancelTouches();
    void keyReleased(Key key);
    void typed(std::string utf8);

    /// Sends typed text to `receiver` until another node takes it, it is released, or `owner` is no longer shown.
    void captureText(Node& owner, std::function<void(const std::string&)> receiver);
    void releaseText(const Node& owner);
    bool capturesText(const Node& owner) const { return textOwner_ == &owner; }
    /// While true, the host should report typing instead of treating keys as controls.
    bool wantsText() const { return textOwner_ && textOwner_->isShown(); }

    /// Delivers the queue to `scene`; null drops it.
    void dispatch(Node* scene);
    /// Forgets the fingers that are down, without telling anyone.
    void forgetTouches() { fingers_.clear(); }

private:
    struct TouchEvent {
        TouchPhase phase;
        std::int64_t finger;
        Vec2 position;
    };
    struct CancelAll {};
    using Event = std::variant<TouchEvent, CancelAll, Key, std::string>;

    struct Subscription {
        Weak<Node> node;
        std::shared_ptr<TouchListener> listener;

        bool isLive() const;
    };
    struct Finger {
        Touch touch;
        std::vector<Subscription> claims;
    };

    static void collectFromTop(Node& node, std::vector<Node*>& nodes);
    void deliver(Node& scene, const TouchEvent& event);
    void deliver(Node& scene, CancelAll);
    void deliver(Node& scene, Key key);
    void deliver(Node& scene, const std::string& text);
    void begin(Node& scene, const TouchEvent& event);
    int freeTouchId() const;

    std::vector<Event> queue_;
    std::map<std::int64_t, Finger> fingers_;
    Weak<Node> textOwner_;
    std::function<void(const std::string&)> textReceiver_;
};

}  // namespace velmora
