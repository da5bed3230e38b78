#include "town/common/slider.h"

namespace velmora {

void Slider::enter(const Path& path, float delay) {
    interrupt();
    node_->setVisible(true);
    node_->setPosition(home_ + path.start);
    node_->setOpacity(0);
    const Action bounce = act::sequence(
        {act::moveTo(0.4f, home_ + path.overshoot), act::moveTo(0.2f, home_ + path.rebound), act::moveTo(0.2f, home_)});
    node_->run(act::sequence({act::delay(delay), act::together({act::fadeIn(kEntrySeconds), bounce})}));
}

void Slider::leave(Vec2 offset, float seconds) {
    interrupt();
    const Action away = act::together({act::fadeOut(seconds), act::moveTo(seconds, home_ + offset)});
    node_->run(act::sequence({act::delay(0.1f), away, act::setVisible(false)}));
}

void Slider::interrupt() {
    node_->stopActions();
    node_->setScale(scale_);
}

}  // namespace velmora
