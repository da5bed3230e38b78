#include "engine/ui/widget.h"

#include <cmath>

#include "engine/gfx/painter.h"
#include "engine/ui/scroll_view.h"

namespace velmora {
namespace {

/// How far a finger may stray, in window points, before a scroll view takes the touch.
constexpr float kDragThreshold = 8;

bool liesOn(const Node& node, Vec2 point) {
    const Rect box = node.localBox();
    return !box.empty() && box.contains(node.toWindow().inverse().apply(point));
}

}  // namespace

Widget::Widget() {
    setAnchor(kAnchorCenter);
    setCascading(true);
}

void Widget::onTap(std::function<void()> handler) {
    onTouch([handler = std::move(handler)](Widget&, TouchPhase phase) {
        if (phase == TouchPhase::Ended) handler();
    });
}

bool Widget::covers(Vec2 point) const {
    if (!liesOn(*this, point)) return false;
    for (const Node* above = parent(); above; above = above->parent()) {
        if (above->clipsChildren() && !liesOn(*above, point)) return false;
    }
    return true;
}

void Widget::onEnter() {
    listenAsWidget({.began = [this](Touch& touch) { return touchBegan(touch); },
                    .moved = [this](Touch& touch) { touchMoved(touch); },
                    .ended = [this](Touch& touch) { touchLifted(touch, false); },
                    .cancelled = [this](Touch& touch) { touchLifted(touch, true); },
                    .swallows = true});
}

void Widget::onExit() {
    if (dragged_) dragged_->endDrag();
    dragged_ = nullptr;
    finger_.reset();
    pressed_ = false;
}

bool Widget::touchBegan(const Touch& touch) {
    if (!touchable_ || !isShown() || !covers(touch.position)) return false;
    // A second finger is swallowed and otherwise ignored.
    if (finger_) return true;
    finger_ = touch.id;
    pressed_ = true;
    touchPosition_ = touch.position;
    report(TouchPhase::Began);
    return true;
}

void Widget::touchMoved(const Touch& touch) {
    if (finger_ != touch.id) return;
    touchPosition_ = touch.position;
    if (dragged_) return dragged_->dragBy(touch.position - touch.previous);

    const Vec2 drag = touch.position - touch.start;
    if (ScrollView* view = scrollViewTaking(drag)) {
        dragged_ = view;
        pressed_ = false;
        view->dragBy(drag);
        return report(TouchPhase::Cancelled);
    }
    pressed_ = covers(touch.position);
    report(TouchPhase::Moved);
}

void Widget::touchLifted(const Touch& touch, bool cancelled) {
    if (finger_ != touch.id) return;
    finger_.reset();
    touchPosition_ = touch.position;
    const bool wasPressed = std::exchange(pressed_, false);
    if (const auto view = std::exchange(dragged_, nullptr)) return view->endDrag();

    // The press animation shrinks a button, so a finger that has not moved off it still counts as on it.
    const bool onIt =
        covers(touch.position) || (wasPressed && (touch.position - touch.start).length() < kDragThreshold);
    report(!cancelled && onIt && touchable_ && isShown() ? TouchPhase::Ended : TouchPhase::Cancelled);
}

ScrollView* Widget::scrollViewTaking(Vec2 drag) {
    if (drag.length() < kDragThreshold) return nullptr;
    const Axis axis = std::abs(drag.x) > std::abs(drag.y) ? Axis::Horizontal : Axis::Vertical;
    for (Node* node = this; node; node = node->parent()) {
        auto* view = dynamic_cast<ScrollView*>(node);
        if (view && view->isTouchable() && view->axis() == axis) return view;
    }
    return nullptr;
}

void Widget::report(TouchPhase phase) {
    for (Node* node = this; node; node = node->parent()) {
        if (auto* widget = dynamic_cast<Widget*>(node)) widget->onTouchWithin(*this, phase);
    }
    // A copy, since the handler may replace itself.
    if (const auto handler = handler_) handler(*this, phase);
}

Panel::Panel(Size size) {
    setAnchor(kAnchorBottomLeft);
    Widget::setSize(size);
}

void Panel::setFill(Color color, int opacity) {
    fill_ = {color, static_cast<std::uint8_t>(std::clamp(opacity, 0, kOpaque))};
}

void Panel::draw(Painter& painter, const Brush& brush) {
    if (fill_.alpha > 0) painter.fill(localBox(), {brush.transform, brush.tint * fill_});
}

}  // namespace velmora
