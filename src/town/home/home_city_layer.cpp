/*
 * Builds the street from a map, sets the heroes walking on it and, at night, starts timers for
 * stars and fireflies. The menus come separately through setView, so that the scene can show a
 * title first. The night flag is read only during construction and must be set before.
 */
#include "town/home/home_city_layer.h"

#include "battle/room/game_map.h"
#include "battle/scenery/particles.h"
#include "data/global.h"
#include "data/progress/tutorial.h"
#include "data/ui/game_ui.h"
#include "engine/core/random.h"
#include "engine/scene/sprite.h"
#include "inventory/menu/gem_menu_layer.h"
#include "inventory/menu/hero_menu_layer.h"
#include "town/common/npc_hero.h"
#include "town/common/screen_parts.h"
#include "town/common/sliding_layer.h"
#include "town/home/exit_dialog.h"
#include "town/home/system_button_menu_layer.h"

namespace velmora {
namespace {

constexpr float kMapScale = 0.7f;
constexpr int kGroundRow = 35;
constexpr int kMapTag = 4;
constexpr int kFirstHeroTag = 1000;
// The stars carry consecutive tags, 10027 to 10029.
constexpr int kFirstStarTag = 10027;
constexpr int kStarCount = 3;
constexpr int kFireflyZ = 15;
constexpr int kCoverZ = 20;

}  // namespace

HomeCityLayer::HomeCityLayer() {
    playTownMusic();
    const Ref<GameMap> map = GameMap::createGameMap("map0001");
    // Without a map there are no heroes and no timers, so the timer callbacks can rely on map_
    // having been set.
    if (!map) return;

    map_ = &add(map, 0, kMapTag);
    map->setScale(kMapScale);
    addHeroes(map->size(), map->positionForTileCoord({0, kGroundRow}).y);
    if (global().night) {
        every("stars", 10, [this](float) { updateShowStar(); });
        every("fireflies", Firefly::kIntervalMillis / 1000.0f,
              [this](float) { add(make<Firefly>(map_->size()), kFireflyZ); });
    }
}

void HomeCityLayer::setView() {
    listenForKeys([](Key key) {
        if (key == Key::Back) ExitDialog::open();
    });
    GameUI& ui = gameUI();
    ui.open(UiTag::HeroMenu, make<HeroMenuLayer>());
    ui.open(UiTag::SystemMenu, make<SystemButtonMenuLayer>());
    ui.open(UiTag::CurrencyBar, make<GemMenuLayer>());
    ui.open(UiTag::TouchTrail, make<SlidingLayer>());
}

void HomeCityLayer::darken(std::function<void()> then) {
    // Starts transparent and lies above the fireflies. The callback runs after 0.8 seconds, once
    // the street is black.
    add(make<ColorLayer>(kBlack, 0), kCoverZ)
        .run(act::sequence({act::delay(0.1f), act::fadeIn(0.7f), act::call(std::move(then))}));
}

void HomeCityLayer::addHeroes(Size mapSize, float groundY) {
    const float range = mapSize.width / 2;
    for (HeroId hero : kHeroIds) {
        if (hero == HeroId::Mage && !hasPartner()) continue;
        Node& figure = map_->add(make<NpcHero>(hero, NpcHero::Mode::Strolling, range), MapZ::kHero,
                                 kFirstHeroTag + static_cast<int>(hero));
        // Places each hero between 20 and 80 percent of the walking range, which is half the map's
        // width. On a map 2000 wide the range is 1000, and x lies between 200 and 800.
        figure.setPosition({range * static_cast<float>(getRandom(20, 80)) / 100, groundY});
    }
}

void HomeCityLayer::updateShowStar() {
    const Node* scenery = map_->child(GameMap::kDecorTag);
    // Picks one star at random and plays it from its first animation. If the map has no scenery or
    // lacks that star, this turn passes without one.
    if (Armature* star = scenery ? scenery->child<Armature>(kFirstStarTag + getRandom(0, kStarCount - 1)) : nullptr) {
        star->setVisible(true);
        star->playIndex(0);
    }
}

}  // namespace velmora
