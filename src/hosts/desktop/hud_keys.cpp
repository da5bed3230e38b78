#include "hosts/desktop/hud_keys.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "battle/hud/game_control_ui_layer.h"
#include "data/global.h"
#include "engine/scene/director.h"
#include "engine/ui/widget.h"

namespace velmora {

struct HudKeys::Binding {
    enum Kind { Move, Attack, Tap, Passage };

    std::array<std::string_view, 2> keys;
    Kind kind;
    std::string_view button;
    Vec2 padPoint;  // Where the finger goes in pad mode, which has no such button.

    bool isHeld() const { return kind == Move || kind == Attack; }
};

namespace {

using Binding = HudKeys::Binding;

constexpr Binding kBindings[] = {
    {{"A", "Left"}, Binding::Move, "Button_8", {75, 160}},
    {{"D", "Right"}, Binding::Move, "Button_9", {225, 160}},
    {{"J"}, Binding::Attack, "Button_10", {420, 200}},
    {{"U"}, Binding::Tap, "Button_6"},
    {{"I"}, Binding::Tap, "Button_5"},
    {{"O"}, Binding::Tap, "Button_4"},
    {{"Tab"}, Binding::Tap, "Button_7"},
    {{"1"}, Binding::Tap, "Button_1"},
    {{"2"}, Binding::Tap, "Button_2"},
    {{"3"}, Binding::Tap, "Button_3"},
    {{"P"}, Binding::Tap, "Button_0"},
    {{"W", "Up"}, Binding::Passage},
};

constexpr int kHudLayoutTag = GameControlUILayer::kLayoutTag;
constexpr std::array kPassageTags{301, 450, 451, 452, 550, 551, 552};  // The exit, then the ladders.
// The middle first. The others, as fractions of the size, serve when something lies over it.
constexpr Vec2 kSpots[] = {{0, 0}, {0, -0.35f}, {0, 0.35f}, {-0.35f, 0}, {0.35f, 0}};

/// Null while the HUD would ignore a touch, so that a key held through the walk-in acts as soon as it can.
Node* findHud() {
    if (!director().scene() || director().isFading()) return nullptr;
    if (global().hud && !global().hud->controlsEnabled()) return nullptr;
    for (const Ref<Node>& layer : director().scene()->children()) {
        if (layer->child(kHudLayoutTag)) return layer.get();
    }
    return nullptr;
}

bool usesPad(Node& hud, const Binding& binding) {
    return binding.isHeld() && !hud.child(kHudLayoutTag)->find(binding.button);
}

Node* findButton(Node& hud, const Binding& binding) {
    if (binding.kind != Binding::Passage) return hud.child(kHudLayoutTag)->find(binding.button);
    for (const int tag : kPassageTags) {
        if (Widget* passage = hud.child<Widget>(tag); passage && passage->isTouchable()) return passage;
    }
    return nullptr;
}

/// The widget that would take a touch at `point`.
const Node* widgetAt(const Node& node, Vec2 point) {
    if (!node.isVisible()) return nullptr;
    for (const Ref<Node>& child : std::views::reverse(node.children())) {
        if (const Node* found = widgetAt(*child, point)) return found;
    }
    const auto* widget = dynamic_cast<const Widget*>(&node);
    return widget && widget->isTouchable() && widget->covers(point) ? widget : nullptr;
}

/// A point of `area` where a touch reaches `wanted` or, given null, no widget at all. A key must never press a button
/// of a window that lies over the HUD.
std::optional<Vec2> freeSpot(const Rect& area, const Node* wanted) {
    for (const Vec2 spot : kSpots) {
        const Vec2 point = area.center() + Vec2{spot.x * area.width, spot.y * area.height};
        if (widgetAt(*director().scene(), point) == wanted) return point;
    }
    return std::nullopt;
}

}  // namespace

void HudKeys::setKey(std::string_view name, bool down) {
    for (Press& press : presses_) press.released |= press.key == name;
    if (!down || name.empty()) return;
    for (const Binding& binding : kBindings) {
        const auto key = std::ranges::find(binding.keys, name);
        if (key != binding.keys.end()) presses_.push_back({.key = *key, .binding = &binding, .finger = nextFinger_++});
    }
}

void HudKeys::update() {
    const auto isOver = [](const Press& press) { return press.released && press.tried; };
    Node* hud = findHud();
    for (Press& press : presses_) {
        const bool lostTarget = !hud || !press.target || !press.target->isShown();
        if (isOver(press) || lostTarget || isOverruled(press, hud)) lift(press);
    }
    std::erase_if(presses_, isOver);
    for (Press& press : presses_) {
        if (waitsItsTurn(press)) continue;
        const bool wantsTouch = !press.touch && (!press.landed || press.binding->isHeld());
        if (hud && wantsTouch && !isOverruled(press, hud)) land(press, *hud);
        press.tried = true;
    }
}

// The hero walks one way at a time and the pad follows one finger, so the latest key holds until it is let go.
bool HudKeys::isOverruled(const Press& press, Node* hud) const {
    const Binding& own = *press.binding;
    return own.isHeld() && std::ranges::any_of(presses_, [&](const Press& other) {
               return other.finger > press.finger && !waitsItsTurn(other) && other.binding->isHeld() &&
                      (other.binding->kind == own.kind || usesPad(*hud, own));
           });
}

// Two presses of one key are two taps even between two steps, as two touches of a button are: the later waits until
// the earlier has lifted, so that a quick double tap still dashes.
bool HudKeys::waitsItsTurn(const Press& press) const {
    return std::ranges::any_of(
        presses_, [&](const Press& other) { return other.key == press.key && other.finger < press.finger; });
}

void HudKeys::land(Press& press, Node& hud) {
    constexpr Size kPadPatch{100, 300};
    if (usesPad(hud, *press.binding)) {
        press.target = &hud;
        press.touch = freeSpot(Rect::around(press.binding->padPoint, kPadPatch), nullptr);
    } else if (Node* button = findButton(hud, *press.binding)) {
        press.target = button;
        press.touch = freeSpot(button->worldBox(), button);
    }
    if (!press.touch) return;
    press.landed = true;
    director().input().touch(TouchPhase::Began, press.finger, *press.touch);
}

void HudKeys::lift(Press& press) {
    if (press.touch) director().input().touch(TouchPhase::Ended, press.finger, *press.touch);
    press.touch.reset();
}

}  // namespace velmora
