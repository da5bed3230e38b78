/*
 * Sets up three independent scenes. The first plays its film shot by shot and the second offers a
 * description with a choice; both end by entering the town, though in different modes. The third
 * only shows an animation.
 */
#include "town/intro/introductions.h"

#include <algorithm>

#include "data/ui/button.h"
#include "data/ui/game_ui.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/armature.h"
#include "engine/ui/layout.h"
#include "town/common/screen_parts.h"
#include "town/common/sliding_layer.h"
#include "town/home/home_city_scene.h"

namespace velmora {
namespace {

// Both the names of the film's movements and their order: the end of one shot looks up the next
// here.
constexpr auto kShots = std::to_array<std::string_view>({"cg1", "cg2", "cg3", "cg4"});
constexpr float kFadeSeconds = 0.5f;

/// `share` is the button's place in fractions of the screen.
void addPulsingButton(Node& parent, std::string_view image, Vec2 share, std::function<void()> action) {
    Button& button = parent.add(make<Button>(image));
    button.setName(std::string(image));
    button.setPosition({share.x * windowSize().width, share.y * windowSize().height});
    // Swings between opacity 150 and 250, one second each way, for as long as the button exists.
    button.run(act::forever(act::sequence({act::fadeTo(1, 150), act::fadeTo(1, 250)})));
    bindButton(button, std::move(action));
}

}  // namespace

CGScene::CGScene() {
    const auto finish = [] { HomeCityScene::enter(TownMode::FirstLaunch, kFadeSeconds); };
    Armature& film = add(make<Armature>("cg1", kShots.front()));
    film.setPosition(windowSize().center());
    // The callback outlives this constructor, so it keeps its own copy of finish. The film is a
    // child of the scene and can be held by reference.
    film.onComplete([&film, finish](const std::string& shot) {
        // After "cg2" the lookup finds the second entry and plays the third, "cg3". After "cg4"
        // the town follows.
        shot == kShots.back() ? finish() : film.play(*std::next(std::ranges::find(kShots, shot)));
    });

    Button& skip = add(make<Button>("jumpcg.png"));
    skip.setName("skip");
    skip.setScale(0.5f);
    // At half scale, a quarter of the full size is half of what is drawn. A button 200 wide
    // appears 100 wide and has its centre 50 from the edge, flush with the corner.
    skip.setPosition({windowSize().width - skip.size().width / 4, windowSize().height - skip.size().height / 4});
    bindButton(skip, finish);
    playTownMusic();
}

PlayerScene::PlayerScene() {
    add(make<Sprite>("player_bg_0.jpg")).setPosition(windowSize().center());
    addPulsingButton(*this, "player_hero_button.png", {1.0f / 6, 0.5f}, [this] { showDescription(); });
    add(make<GameUI>(SceneType::HeroIntroduction), 6).open(UiTag::TouchTrail, make<SlidingLayer>());
}

void PlayerScene::showDescription() {
    Node& page = add(make<Layer>());
    // Keeps touches from reaching the hero button, which stays in place beneath the page.
    page.listen(touchBlocker());
    page.add(make<Sprite>("player_bg_1.png")).setPosition(windowSize().center());
    addPulsingButton(page, "player_ok_button.png", {0.6f, 0.125f},
                     [] { HomeCityScene::enter(TownMode::Return, kFadeSeconds); });
    // Cancelling removes just the page, so the hero button can be used again.
    addPulsingButton(page, "player_cancel_button.png", {0.8f, 0.125f}, [&page] { page.removeFromParent(); });
}

loadmmmm::loadmmmm() {
    add(make<Armature>("NewAnimation", "NewAnimation")).setPosition(windowSize().center());
}

}  // namespace velmora
