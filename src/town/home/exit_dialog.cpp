/*
 * Puts one dialog over the running scene and answers touches itself, by comparing their position
 * with its two buttons, which are plain sprites.
 */
#include "town/home/exit_dialog.h"

#include <cmath>

#include "engine/scene/director.h"

namespace velmora {
namespace {

constexpr int kTag = 10000;
// Distance to each side of a button's centre, exclusive: a button at x = 300 takes touches between
// 250 and 350. The panel's scale does not change it.
constexpr float kButtonReach = 50;

Node& addButton(Node& panel, std::string_view image, std::string name, float share) {
    Node& button = panel.add(make<Sprite>(image));
    button.setName(std::move(name));
    button.setPosition({share * panel.size().width, 0.4f * panel.size().height});
    return button;
}

bool isOn(const Touch& touch, const Node& button) {
    const Vec2 offset = touch.position - button.worldPosition();
    return std::abs(offset.x) < kButtonReach && std::abs(offset.y) < kButtonReach;
}

}  // namespace

void ExitDialog::open() {
    Scene& scene = *director().scene();
    // The tag doubles as the check for an open dialog, so asking again adds no second one.
    if (!scene.child(kTag)) scene.add(make<ExitDialog>(), kTag, kTag);
}

ExitDialog::ExitDialog() {
    setName("ExitDialog");
    Node& panel = add(make<Sprite>("u0605.png"));
    panel.setPosition(windowSize().center());
    panel.setScale(0.5f);
    Node& confirm = addButton(panel, "u0606.png", "confirm", 0.3f);
    Node& cancel = addButton(panel, "u0608.png", "cancel", 0.7f);

    // Ahead even of a story, which would otherwise take the touches from underneath.
    TouchListener listener = touchBlocker(-256);
    listener.ended = [this, &confirm, &cancel](Touch& touch) {
        if (isOn(touch, confirm)) return director().requestQuit();
        // A touch that ends on neither button changes nothing, and the dialog stays.
        if (isOn(touch, cancel)) removeFromParent();
    };
    listen(std::move(listener));
}

}  // namespace velmora
