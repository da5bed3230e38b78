#pragma once

#include <functional>
#include <string_view>

namespace velmora {

class Node;
class Widget;

/// The buttons of the HUD's layouts, by their widget tags.
enum class HudButton {
    Pause = 14,
    HpPotion = 15,
    MpPotion = 18,
    Transform = 21,
    ThirdSkill = 24,
    SecondSkill = 26,
    FirstSkill = 28,
    SkillPage = 30,
    MoveLeft = 85,
    MoveRight = 87,
    Attack = 89,
};

Widget& hudButton(Node& layout, HudButton button);

/// How a touched button swells and settles. A long pulse returns it to rest; the others leave it smaller.
enum class Pulse { Long, Short, Cancel };

/// `then` follows a quarter of a second after the touch.
void pulse(Widget& button, Pulse kind, std::function<void()> then = {});

}  // namespace velmora
