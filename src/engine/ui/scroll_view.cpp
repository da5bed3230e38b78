/*
 * Scrolls content held in an inner node, by finger, by glide or by its own momentum. dragBy moves
 * the content at once, while animate, run once a step, measures the speed of the drag or else
 * advances the glide or the coasting. moveTo is the one place that changes the offset after
 * construction, and it reports arrivals at an edge. Subclasses arrange children in
 * onChildrenChanged and steer the end of a drag through onReleased and onSettled.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace velmora {
namespace {

// Applied each step: a speed of 10 drops below kRestingSpeed after 64 steps.
constexpr float kFriction = 0.94f;
constexpr float kRestingSpeed = 0.2f;
constexpr float kOverdragShare = 0.4f;
constexpr float kSpringSeconds = 0.25f;
constexpr float kTurnSeconds = 0.25f;
constexpr float kTurnShare = 0.2f;  // of the width, dragged or carried by the fling
constexpr float kFlingSteps = 8;

// A position refers to the anchor, so a node of 100 by 40 anchored at its middle goes to (50, 20)
// to have its corner at the origin.
void placeCorner(Node& node, Vec2 bottomLeft) {
    node.setPosition(bottomLeft + Vec2{node.anchor().x * node.size().width, node.anchor().y * node.size().height});
}

}  // namespace

ScrollView::ScrollView(Size size, Axis axis) : Panel(size), axis_(axis) {
    const auto content = make<Node>();
    content->setCascading(true);
    content->setSize(size);
    content_ = content.get();
    keepChildrenIn(content);
    setTouchable(true);
    setClipping(true);
    setAnimated();
}

// The copy gets a content node of its own and starts at rest: drag, speed and glide are not taken
// over. Restoring the same offset crosses no edge, so the callback stays silent.
ScrollView::ScrollView(const ScrollView& other)
    : Panel(other), axis_(other.axis_), bounce_(other.bounce_), offset_(other.offset_), onEdge_(other.onEdge_) {
    const auto content = make<Node>();
    content->setCascading(true);
    content_ = content.get();
    keepChildrenIn(content);
    setContentSize(other.contentSize());
}

void ScrollView::setSize(Size size) {
    Panel::setSize(size);
    setContentSize(contentSize());
}

void ScrollView::setContentSize(Size wanted) {
    content_->setSize({std::max(wanted.width, size().width), std::max(wanted.height, size().height)});
    // Not clamped: if the content shrank, the offset may now lie past the end, and coast brings it
    // back.
    moveTo(offset_);
}

float ScrollView::maxOffset() const {
    return axis_ == Axis::Vertical ? contentSize().height - size().height : contentSize().width - size().width;
}

void ScrollView::jumpTo(float offset) {
    glide_.reset();
    velocity_ = 0;
    moveTo(std::clamp(offset, 0.0f, maxOffset()));
}

void ScrollView::scrollTo(float offset, float seconds) {
    velocity_ = 0;
    // Starts from the present offset, even one out of range, which is how coast springs back. At
    // least one step, as advanceGlide divides by the count.
    glide_ = Glide{offset_, std::clamp(offset, 0.0f, maxOffset()),
                   std::max(1, static_cast<int>(std::lround(seconds * kStepsPerSecond)))};
}

void ScrollView::moveTo(float offset) {
    const float before = std::exchange(offset_, offset);
    // With y up, a view of 300 on content of 500 puts the content at -200 to show its top, and at
    // 0 for the full offset of 200.
    const float top = size().height - contentSize().height;
    content_->setPosition(axis_ == Axis::Vertical ? Vec2{0, top + offset} : Vec2{-offset, top});
    if (!onEdge_) return;
    // Compared with the previous offset, so resting at an edge does not report it again.
    if (offset <= 0 && before > 0) onEdge_(ScrollEdge::Start);
    if (offset >= maxOffset() && before < maxOffset()) onEdge_(ScrollEdge::End);
}

void ScrollView::dragBy(Vec2 motion) {
    const Transform toLocal = toWindow().inverse();
    // Subtracting the origin removes the translation, as `motion` is a distance and not a point.
    const Vec2 local = toLocal.apply(motion) - toLocal.origin;
    const float distance = axis_ == Axis::Vertical ? local.y : -local.x;
    dragging_ = true;
    glide_.reset();
    draggedThisStep_ += distance;

    const float wanted = offset_ + distance;
    const float allowed = std::clamp(wanted, 0.0f, maxOffset());
    const float edge = std::clamp(offset_, 0.0f, maxOffset());
    // The part within range counts in full, the rest at kOverdragShare. With a maximum of 200,
    // dragging 30 from 190 gives 190 + 10 + 20 * 0.4 = 208.
    moveTo(wanted == allowed || !bounce_ ? allowed
                                         : offset_ + (allowed - edge) + (distance - (allowed - edge)) * kOverdragShare);
}

void ScrollView::endDrag() {
    // Cleared first, so the release is handled once and a glide started there can run.
    if (std::exchange(dragging_, false)) onReleased(velocity_);
}

void ScrollView::onExit() {
    Panel::onExit();
    dragging_ = false;
}

void ScrollView::onTouchWithin(Widget&, TouchPhase phase) {
    if (phase == TouchPhase::Began) velocity_ = 0;
}

void ScrollView::animate() {
    if (dragging_) {
        // Averaging lets the speed fade while the finger rests: 16, 8, 4. A pause before release
        // thus prevents a fling.
        velocity_ = (velocity_ + std::exchange(draggedThisStep_, 0)) / 2;
    } else if (glide_) {
        advanceGlide();
    } else {
        coast();
    }
}

void ScrollView::advanceGlide() {
    const Glide glide = *glide_;
    const bool finished = ++glide_->done >= glide.steps;
    // Reset before moveTo and onSettled, so that a callback may start a new glide without losing
    // it. `glide` is a copy from before the increment, hence `done + 1` below.
    if (finished) glide_.reset();
    const float t = ease(Easing::Out, static_cast<float>(glide.done + 1) / static_cast<float>(glide.steps));
    moveTo(finished ? glide.to : glide.from + (glide.to - glide.from) * t);
    if (finished) onSettled();
}

void ScrollView::coast() {
    if (offset_ < 0 || offset_ > maxOffset()) return bounce_ ? scrollTo(offset_, kSpringSeconds) : jumpTo(offset_);
    if (std::abs(velocity_) < kRestingSpeed) return;
    velocity_ *= kFriction;
    // With bounce this may pass the edge; the next step then springs back.
    moveTo(bounce_ ? offset_ + velocity_ : std::clamp(offset_ + velocity_, 0.0f, maxOffset()));
}

Node& ListView::addFromModel() {
    if (!model_) logError("The list \"{}\" has no item model", name());
    return add(model_ ? model_->clone() : make<Node>());
}

void ListView::animate() {
    // Rows may be resized, and the margin or axis set, after they were added.
    lineUp();
    ScrollView::animate();
}

void ListView::lineUp() {
    const bool vertical = axis() == Axis::Vertical;
    const auto lengthOf = [vertical](const Node& row) { return vertical ? row.size().height : row.size().width; };
    // Begins one margin short because n rows have n - 1 gaps: three rows of 40 with margin 10 make
    // 140.
    float total = -margin_;
    for (const auto& row : children()) total += lengthOf(*row) + margin_;
    setContentSize(vertical ? Size{0, total} : Size{total, 0});

    float along = 0;
    for (const auto& row : children()) {
        const float belowTop = contentSize().height - row->size().height;
        placeCorner(*row, vertical ? Vec2{0, belowTop - along} : Vec2{along, belowTop});
        along += lengthOf(*row) + margin_;
    }
}

int ListView::rowOf(const Node& inside) const {
    // Climbs from the touched widget, which may be nested deep in a row, to the ancestor that is a
    // row.
    for (const Node* node = &inside; node && node != this; node = node->parent()) {
        const auto row = std::ranges::find(children(), node, &Ref<Node>::get);
        if (row != children().end()) return static_cast<int>(row - children().begin());
    }
    return -1;
}

void ListView::onTouchWithin(Widget& touched, TouchPhase phase) {
    ScrollView::onTouchWithin(touched, phase);
    const int row = rowOf(touched);
    if (row < 0 || (phase != TouchPhase::Began && phase != TouchPhase::Ended)) return;
    selected_ = row;
    // Calls a copy, so the callback can replace onSelection_ while it runs.
    if (const auto callback = onSelection_) callback(row, phase);
}

void PageView::onChildrenChanged() {
    float x = 0;
    for (const auto& page : children()) {
        placeCorner(*page, {x, 0});
        x += size().width;
    }
    setContentSize({x, 0});
}

void PageView::scrollToPage(int page) {
    // The inner max keeps the range valid when there are no pages.
    const int target = std::clamp(page, 0, std::max(0, static_cast<int>(children().size()) - 1));
    scrollTo(static_cast<float>(target) * size().width, kTurnSeconds);
}

void PageView::onReleased(float velocity) {
    // Projects the fling ahead. At width 300 on page 1, offset 330 and speed 5 give 370 / 300 - 1
    // = 0.23, enough to turn; speed 2 gives 0.15 and goes back. One drag turns one page at most.
    const float pages = (offset() + velocity * kFlingSteps) / size().width - static_cast<float>(page_);
    scrollToPage(page_ + (pages > kTurnShare) - (pages < -kTurnShare));
}

void PageView::onSettled() {
    // page_ changes here, on arrival, and not when the turn starts.
    page_ = size().width > 0 ? static_cast<int>(std::lround(offset() / size().width)) : 0;
    if (const auto callback = onTurn_) callback(page_);
}

}  // namespace velmora
