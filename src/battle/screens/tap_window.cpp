/*
 * Turns the lift of a finger, or a touch that is cancelled, into a call of the subclass's onTap()
 * with the touch's position.
 */
#include "battle/screens/tap_window.h"

namespace velmora {
namespace {

constexpr int kAheadOfAll = -128;

}  // namespace

TapWindow::TapWindow(std::string_view layoutFile, WindowOptions options) : Window(layoutFile, options) {
    TouchListener listener = touchBlocker(kAheadOfAll);
    listener.ended = listener.cancelled = [this](Touch& touch) { onTap(touch.position); };
    listen(std::move(listener));
}

}  // namespace velmora
