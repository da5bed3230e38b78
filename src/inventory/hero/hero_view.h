#pragma once

#include "data/global.h"
#include "data/ui/window.h"

namespace velmora {

/// The hero whom the hero panel shows.
inline Property& panelHero() {
    return global().property(global().panelHero);
}

/// One of the three pages beside the hero in the hero panel.
class HeroView : public Window {
public:
    using Window::Window;

    /// Catches up with the panel's hero.
    virtual void refresh() = 0;

    void slideIn();
    /// Ends by closing.
    void slideOut();
};

/// The hero's description and every attribute.
class AttributesView : public HeroView {
public:
    AttributesView();
    void refresh() override;

private:
    void showArrow(ScrollEdge reached);
};

/// The hero's picture card, with stars and battle power.
class CardsView : public HeroView {
public:
    CardsView();
    void refresh() override;
    void celebrateStar();
};

/// Lights the marks "image_FIRST" onward: one for each star above the first.
void showStars(Node& sheet, int firstMark);
/// The last mark that `showStars` lights.
Node& newestStar(Node& sheet, int firstMark);

}  // namespace velmora
