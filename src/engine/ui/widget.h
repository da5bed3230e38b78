#pragma once

#include <functional>
#include <optional>

#include "engine/scene/node.h"

namespace velmora {

class ScrollView;

/// A node that can be touched. While touchable and shown it swallows the touches on it, with or without a handler.
class Widget : public Node {
public:
    using TouchHandler = std::function<void(Widget& widget, TouchPhase phase)>;

    Widget();

    bool isTouchable() const { return touchable_; }
    void setTouchable(bool touchable) { touchable_ = touchable; }

    /// A release outside, or a drag that a scroll view takes over, is `Cancelled`. The handler survives removal.
    void onTouch(TouchHandler handler) { handler_ = std::move(handler); }
    /// `onTouch` for `Ended` alone.
    void onTap(std::function<void()> handler);

    bool isPressed() const { return pressed_; }
    /// Where the finger on this widget is, or last was, in the window.
    Vec2 touchPosition() const { return touchPosition_; }
    /// Whether a window point lies on the widget and is not cut off by an ancestor.
    bool covers(Vec2 point) const;

protected:
    Widget(const Widget& other) : Node(other), touchable_(other.touchable_), handler_(other.handler_) {}

    void onEnter() override;
    void onExit() override;
    Ref<Node> copy() const override { return new Widget(*this); }
    /// A touch on this widget or on any widget inside it.
    virtual void onTouchWithin(Widget& /*touched*/, TouchPhase) {}

private:
    bool touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchLifted(const Touch& touch, bool cancelled);
    ScrollView* scrollViewTaking(Vec2 drag);
    void report(TouchPhase phase);

    bool touchable_ = false;
    bool pressed_ = false;
    std::optional<int> finger_;
    Vec2 touchPosition_;
    Weak<ScrollView> dragged_;
    TouchHandler handler_;
};

/// A widget that holds others, anchored at its bottom left: a layout's root, a row, a backdrop.
class Panel : public Widget {
public:
    explicit Panel(Size size = {});

    void setFill(Color color, int opacity);
    void setClipping(bool clipping) { clipping_ = clipping; }
    bool clipsChildren() const override { return clipping_; }

protected:
    void draw(Painter& painter, const Brush& brush) override;
    Ref<Node> copy() const override { return new Panel(*this); }

private:
    Tint fill_{kBlack, 0};
    bool clipping_ = false;
};

}  // namespace velmora
