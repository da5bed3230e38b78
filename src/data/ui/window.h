#pragma once

#include <functional>
#include <string_view>

#include "data/ui/button.h"
#include "engine/ui/layout.h"

namespace velmora {

enum class Placement {
    Centred,     ///< Scaled by the UI scale about the middle of the screen.
    BottomLeft,  ///< Scaled by the UI scale from the bottom left corner.
    Unscaled,
};

/// Loads a layout file and fits it to the screen.
Ref<Widget> placeLayout(std::string_view file, Placement placement = Placement::Centred);

enum class WindowLeave {
    Tremble,  ///< The layout trembles and shrinks away over its dimmer.
    Shrink,   ///< The layout swells a little and shrinks away, and its dimmer fades with it.
};

struct WindowOptions {
    Placement placement = Placement::Centred;
    /// The opacity to which a black layer behind the layout fades; 0 for none.
    int dim = 0;
    float dimSeconds = 0.1f;
    /// Whether touches that the window's widgets do not take are kept from whatever is drawn behind it.
    bool modal = false;
    /// How `popClose` takes the window away.
    WindowLeave leave = WindowLeave::Tremble;
};

/// The base of every window: a layout on a screen-sized layer, its dimmer, and its buttons.
///
///     SellDialog::SellDialog() : Window("u14_1.json", {.dim = 150, .modal = true}) {
///         setText("label_0", name);
///         bind("Button_0", [this] { popClose(); });
///         bind("Button_1", [this] { sell(); }, {.afterAnimation = true});
///     }
class Window : public Layer {
public:
    explicit Window(std::string_view layoutFile, WindowOptions options = {});

    Widget& layout() const { return *layout_; }

    void close();
    /// The layout springs up, or shrinks away and then closes the window. A closing window's buttons do nothing.
    void popOpen(std::function<void()> then = {});
    void popClose();

protected:
    // The dimmer is at z -1 and the layout at z 0; whatever is added later lies above both.

    /// Binds the widget with that name (see bindButton), subject also to `admits`.
    Widget& bind(std::string_view name, std::function<void()> action, ButtonOptions options = {});
    Widget& bind(Widget& button, std::function<void()> action, ButtonOptions options = {});
    /// Asked whenever a bound button is pressed or released: the place for a tutorial's gate.
    virtual bool admits(const Widget& /*button*/) { return true; }
    /// Called just before `close` removes the window.
    virtual void onClose() {}

    void setText(std::string_view name, std::string_view text) { get<Label>(name).setText(text); }
    void setNumber(std::string_view name, std::int64_t number) { get<Label>(name).setNumber(number); }
    void setImage(std::string_view name, std::string_view image) { get<ImageView>(name).setImage(image); }
    void show(std::string_view name, bool visible = true) { get(name).setVisible(visible); }

private:
    Ref<Widget> layout_;
    Node* dimmer_ = nullptr;
    float layoutScale_;
    WindowLeave leave_;
    bool closing_ = false;
};

}  // namespace velmora
