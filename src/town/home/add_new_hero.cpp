/*
 * Hides its window layout behind a white layer that blinks once and fades, then shows the layout
 * and reuses that layer as the dark backdrop.
 */
#include "town/home/add_new_hero.h"

#include "data/global.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "town/common/npc_hero.h"

namespace velmora {

AddNewHero::AddNewHero(std::function<void()> onClosed) : TapWindow("u37_1.json", {}), onClosed_(std::move(onClosed)) {
    setName("NewHero");
    layout().setVisible(false);
    get("stand").add(make<NpcHero>(HeroId::Mage, NpcHero::Mode::Standing)).setScale(1.45f);

    Node& flash = add(make<ColorLayer>(kWhite), -1);
    flash.run(act::sequence({act::blink(0.4f, 1), act::fadeOut(0.4f), act::call([this, &flash] { reveal(flash); })}));
}

void AddNewHero::reveal(Node& flash) {
    layout().setVisible(true);
    // The layer has just faded out, so it needs a new opacity as well as a colour to be seen
    // again.
    flash.setColor(kBlack);
    flash.setOpacity(200);
    Node& light = add(make<Armature>("box3_w", "backlight"), -1);
    light.setPosition({0.5f * windowSize().width, 0.6f * windowSize().height});
    light.setScale(2 * global().uiScale);
}

}  // namespace velmora
