#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace velmora {

struct PointerOptions {
    /// Shown in a panel for as long as the pointer is, or until `removeTip`.
    std::string_view tip;
    /// From the middle of the target, in screen points.
    Vec2 offset;
    /// The opacity of the black layer under the hand.
    int dim = 100;
    /// "drag-l" shows a swipe instead of a tap.
    std::string_view movement = "cilck";
};

/// The tutorial's hand over a dimmed screen. It takes no touches, and stays on its target however either of them moves.
class TutorialPointer : public Node {
public:
    static constexpr int kTag = 9990;

    /// Puts a pointer above the other children of `parent`, in place of the one that is there.
    static TutorialPointer& show(Node& parent, Node& target, const PointerOptions& options = {});
    /// Shows a pointer unless the one there is on `target` already; null removes it. Cheap enough for every step.
    static void keepOn(Node& parent, Node* target, const PointerOptions& options = {});
    static void remove(Node& parent) { parent.removeChild(kTag); }
    /// Takes the tip from the pointer of `parent`, if it has one.
    static void removeTip(Node& parent);

    TutorialPointer(Node& target, const PointerOptions& options);

    /// Null once the target is gone.
    Node* target() const { return target_.get(); }

protected:
    void onEnter() override { follow(); }
    void update(float) override { follow(); }

private:
    void follow();

    Weak<Node> target_;
    Vec2 offset_;
    Ref<Node> hand_;
};

}  // namespace velmora
