/*
 * Fits a layout to the screen and wraps it in a window with an optional dimmer and guarded
 * buttons. popClose sets closing_ and starts the leaving animation, whose callback reaches
 * close(); the guard that bind installs reads the same flag, so buttons go dead as soon as leaving
 * starts.
 */
#include "data/ui/window.h"

#include "data/global.h"
#include "data/ui/common_use_action.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"

namespace velmora {

Ref<Widget> placeLayout(std::string_view file, Placement placement) {
    Ref<Widget> layout = loadLayout(file);
    if (placement != Placement::Unscaled) layout->setScale(global().uiScale);
    if (placement == Placement::Centred) {
        layout->setAnchor(kAnchorCenter);
        layout->setPosition(windowSize().center());
    }
    return layout;
}

// layoutScale_ is read from layout_, so layout_ has to stay declared before it.
Window::Window(std::string_view layoutFile, WindowOptions options)
    : layout_(placeLayout(layoutFile, options.placement)), layoutScale_(layout_->scale().x), leave_(options.leave) {
    if (options.dim > 0) {
        dimmer_ = &add(make<ColorLayer>(kBlack, 0), -1);
        dimmer_->run(act::fadeTo(options.dimSeconds, options.dim));
    }
    if (options.modal) listen(touchBlocker());
    add(layout_, 0);
}

void Window::close() {
    onClose();
    removeFromParent();
}

void Window::popOpen(std::function<void()> then) {
    openWindowTrembleAction(*layout_, layoutScale_, std::move(then));
}

void Window::popClose() {
    // A second call returns here, so it cannot start another animation that would call close()
    // again.
    if (std::exchange(closing_, true)) return;
    // An opening animation still running would otherwise go on changing the layout alongside the
    // closing one.
    layout_->stopActions();
    if (leave_ == WindowLeave::Tremble) return closeWindowTrembleAction(*layout_, layoutScale_, [this] { close(); });
    if (dimmer_) {
        dimmer_->stopActions();
        dimmer_->run(act::fadeOut(kCloseShrinkSeconds));
    }
    closeWindowShrinkAction(*layout_, layoutScale_, [this] { close(); });
}

Widget& Window::bind(std::string_view name, std::function<void()> action, ButtonOptions options) {
    return bind(get<Widget>(name), std::move(action), std::move(options));
}

Widget& Window::bind(Widget& button, std::function<void()> action, ButtonOptions options) {
    // The weak references make the check false once the window or button is gone. The caller's own
    // condition is asked last, after admits has agreed.
    options.when = [window = Weak<Window>(this), button = Weak<Widget>(&button), when = std::move(options.when)] {
        return window && button && !window->closing_ && window->admits(*button) && (!when || when());
    };
    bindButton(button, std::move(action), std::move(options));
    return button;
}

}  // namespace velmora
