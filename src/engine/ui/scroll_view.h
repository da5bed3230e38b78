#pragma once

#include <functional>
#include <optional>

#include "engine/ui/widget.h"

namespace velmora {

enum class Axis { Vertical, Horizontal };
/// `Start` is the top or the left.
enum class ScrollEdge { Start, End };

/// A window onto larger content that the player drags. Children are added to, and looked up in, that content.
class ScrollView : public Panel {
public:
    explicit ScrollView(Size size = {}, Axis axis = Axis::Vertical);

    Axis axis() const { return axis_; }
    void setAxis(Axis axis) { axis_ = axis; }
    void setBounce(bool bounce) { bounce_ = bounce; }
    void setSize(Size size) override;
    /// Never smaller than the view.
    Size contentSize() const { return content_->size(); }
    void setContentSize(Size size);

    /// How far the content has moved from its start, and how far it can.
    float offset() const { return offset_; }
    float maxOffset() const;
    void jumpTo(float offset);
    void scrollTo(float offset, float seconds);
    void scrollToEnd(float seconds) { scrollTo(maxOffset(), seconds); }
    /// Called whenever the content arrives at an edge.
    void onEdge(std::function<void(ScrollEdge)> callback) { onEdge_ = std::move(callback); }

    // A drag that began on this view or on a widget inside it; `motion` is in window coordinates.
    void dragBy(Vec2 motion);
    void endDrag();

protected:
    ScrollView(const ScrollView& other);

    void animate() override;
    void onExit() override;
    void onTouchWithin(Widget& touched, TouchPhase phase) override;
    Ref<Node> copy() const override { return new ScrollView(*this); }
    /// Decides where the content goes after a drag; `velocity` is in points a step.
    virtual void onReleased(float /*velocity*/) {}
    virtual void onSettled() {}
    bool isDragged() const { return dragging_; }

private:
    struct Glide {
        float from = 0;
        float to = 0;
        int steps = 1;
        int done = 0;
    };

    void moveTo(float offset);
    void advanceGlide();
    void coast();

    Node* content_;
    Axis axis_;
    bool bounce_ = false;
    bool dragging_ = false;
    float offset_ = 0;
    float velocity_ = 0;
    float draggedThisStep_ = 0;
    std::optional<Glide> glide_;
    std::function<void(ScrollEdge)> onEdge_;
};

/// A scroll view that lines its children up as rows, from the top or the left, by their unscaled sizes.
class ListView : public ScrollView {
public:
    /// Called with `Began` when a row is touched and with `Ended` when it is released.
    using SelectionCallback = std::function<void(int row, TouchPhase phase)>;

    using ScrollView::ScrollView;

    float margin() const { return margin_; }
    void setMargin(float margin) { margin_ = margin; }
    /// The row that `addFromModel` copies. It outlasts `removeAllChildren`.
    void setItemModel(Ref<Node> model) { model_ = std::move(model); }
    Node& addFromModel();

    /// The row touched last, or −1.
    int selectedIndex() const { return selected_; }
    void onSelection(SelectionCallback callback) { onSelection_ = std::move(callback); }

protected:
    void animate() override;
    void onChildrenChanged() override { lineUp(); }
    void onTouchWithin(Widget& touched, TouchPhase phase) override;
    Ref<Node> copy() const override { return new ListView(*this); }

private:
    void lineUp();
    int rowOf(const Node& inside) const;

    float margin_ = 0;
    int selected_ = -1;
    Ref<Node> model_;
    SelectionCallback onSelection_;
};

/// Shows its children one at a time, side by side, and settles on a page after each drag.
class PageView : public ScrollView {
public:
    explicit PageView(Size size = {}) : ScrollView(size, Axis::Horizontal) { setBounce(true); }

    int currentPage() const { return page_; }
    void scrollToPage(int page);
    /// Called once the view has settled.
    void onTurn(std::function<void(int page)> callback) { onTurn_ = std::move(callback); }

protected:
    void onChildrenChanged() override;
    void onReleased(float velocity) override;
    void onSettled() override;
    Ref<Node> copy() const override { return new PageView(*this); }

private:
    int page_ = 0;
    std::function<void(int page)> onTurn_;
};

}  // namespace velmora
