/*
 * Keeps the rectangles that are hidden in a frame and trims a given area down to what may still
 * show. Each rectangle is held twice at the same index, as given and shrunk to whole pixels:
 * joining works on the first list and the hiding tests on the second, so both must change
 * together. Trimming removes only what is hidden, so stopping early leaves an area too large,
 * never too small.
 */
#include "engine/gfx/cover.h"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

/// Sides of a rectangle are cut away where it is hidden; after this many rounds, what is left is seldom worth more.
constexpr int kCuttingRounds = 4;

/// The pixels that lie wholly inside `area`.
Rect wholePixelsIn(const Rect& area) {
    // From 0.4 to 2.7 only pixel 1 is whole; from 0.4 to 0.9 the width would be -1, hence the
    // clamp to 0.
    const float left = std::ceil(area.x), top = std::ceil(area.y);
    return {left, top, std::max(0.0f, std::floor(area.right()) - left), std::max(0.0f, std::floor(area.top()) - top)};
}

bool contains(const Rect& outer, const Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.right() >= inner.right() && outer.top() >= inner.top();
}

bool joins(const Rect& a, const Rect& b) {
    // A full side must match exactly, so that the union is itself a rectangle and hides nothing
    // extra.
    const bool sideBySide = a.y == b.y && a.height == b.height && (a.right() == b.x || b.right() == a.x);
    const bool stacked = a.x == b.x && a.width == b.width && (a.top() == b.y || b.top() == a.y);
    return sideBySide || stacked;
}

}  // namespace

void Cover::add(const Rect& area) {
    if (!exact_.empty() && joins(exact_.back(), area)) {
        exact_.back() = exact_.back().united(area);
        whole_.back() = wholePixelsIn(exact_.back());
    } else {
        exact_.push_back(area);
        whole_.push_back(wholePixelsIn(area));
    }
    // A finished row can now match an earlier one: (0,0,20,10) and a row grown to (0,10,20,10)
    // become (0,0,20,20). The merged entry gives up its place at the back, so the loop must stop
    // there.
    for (std::size_t i = 0; i + 1 < exact_.size(); ++i) {
        if (!joins(exact_[i], exact_.back())) continue;
        exact_[i] = exact_[i].united(exact_.back());
        whole_[i] = wholePixelsIn(exact_[i]);
        exact_.pop_back();
        whole_.pop_back();
        break;
    }
}

bool Cover::hides(const Rect& area) const {
    return std::ranges::any_of(whole_, [&](const Rect& each) { return contains(each, area); });
}

Rect Cover::uncovered(Rect area) const {
    for (int round = 0; round < kCuttingRounds && !area.empty(); ++round) {
        if (hides(area)) return {};
        const Rect before = area;
        cutRows(area, true);
        cutRows(area, false);
        cutColumns(area);
        // Another round would start from the same area and change nothing.
        if (area == before) return area;
    }
    return area;
}

void Cover::cutRows(Rect& area, bool fromBelow) const {
    const float edge = fromBelow ? area.top() : area.y;
    // How far in from the edge the rectangles used so far all reach.
    float reached = fromBelow ? area.y : area.top();
    // Walks along the edge, taking the rectangle that reaches furthest right each time; one gap
    // means no cut. If two rectangles reach in to y 30 and y 20 from below, only the rows from 30
    // on are hidden across the whole width.
    for (float x = area.x; x < area.right();) {
        const Rect* reach = nullptr;
        for (const Rect& each : whole_) {
            const bool holdsEdge =
                fromBelow ? each.y < edge && each.top() >= edge : each.y <= edge && each.top() > edge;
            if (holdsEdge && each.x <= x && each.right() > x && (!reach || each.right() > reach->right()))
                reach = &each;
        }
        if (!reach) return;
        reached = fromBelow ? std::max(reached, reach->y) : std::min(reached, reach->top());
        x = reach->right();
    }
    area = fromBelow ? Rect{area.x, area.y, area.width, reached - area.y}
                     : Rect{area.x, reached, area.width, area.top() - reached};
}

void Cover::cutColumns(Rect& area) const {
    // Each cut narrows `area` for the rectangles after it, so a later round may find more.
    for (const Rect& each : whole_) {
        if (each.y > area.y || each.top() < area.top()) continue;
        if (each.x <= area.x && each.right() > area.x) {
            area = {each.right(), area.y, std::max(0.0f, area.right() - each.right()), area.height};
        } else if (each.x < area.right() && each.right() >= area.right()) {
            area.width = std::max(0.0f, each.x - area.x);
        }
    }
}

}  // namespace velmora
