#include "town/common/screen_parts.h"

#include "data/global.h"
#include "data/ui/game_ui.h"
#include "engine/audio/audio.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "engine/ui/layout.h"

namespace velmora {

void centreAcross(Node& layout, float y) {
    layout.setPosition({(windowSize().width - layout.size().width * global().uiScale) / 2, y});
}

Widget& addBackBar(Node& parent) {
    Widget& bar = parent.add(loadLayout("u03_1.json"));
    bar.setY(windowSize().height - bar.size().height);
    bar.setName("BackBar");
    return bar.get<Widget>("Button_0");
}

Ref<Node> makeScreenFrame(float height) {
    const float scale = global().uiScale / 2;
    auto frame = make<ImageView>("u0138.png");
    frame->setSlice({52, 57, 150, 150});
    frame->setSize({windowSize().width / scale, height / scale});
    frame->setScale(scale);
    frame->setAnchor(kAnchorBottomLeft);
    return frame;
}

void fadeThroughBlack(float seconds, std::function<void()> whenDark) {
    Node& black = gameUI().open(UiTag::Fade, make<ColorLayer>(kBlack, 0));
    black.listen(touchBlocker());
    black.run(act::sequence({act::fadeIn(seconds), act::call([&black] { black.stopListening(); }),
                             act::call(std::move(whenDark)), act::fadeOut(seconds), act::removeSelf()}));
}

void playTownMusic() {
    constexpr std::string_view kMusic = "01.mp3";
    audio::preloadMusic(kMusic);
    audio::preloadEffect("80.mp3");
    const bool playing = audio::currentMusic() == kMusic && audio::isMusicPlaying();
    if (global().getSoundState() && !playing) audio::playMusic(kMusic);
}

}  // namespace velmora
