/*
 * Runs the victory screen as a chain in which each stage starts the next. The banner's end pays
 * the gold and starts the experience count, which update advances step by step. When the count is
 * done, the level-up panel, if a level was gained, and then the drops follow, and the drops start
 * the chests. Once the chests are waiting, the back button unlocks and backCity leaves the battle.
 */
#include "battle/screens/game_win_layer.h"

#include <fmt/core.h>

#include "actors/hero/hero.h"
#include "battle/screens/level_up_panel.h"
#include "data/game_data.h"
#include "data/global.h"
#include "data/goods/owned_goods.h"
#include "data/progress/tutorial.h"
#include "data/save/save_batch.h"
#include "data/services.h"
#include "data/ui/fade_tips.h"
#include "engine/scene/director.h"
#include "engine/skeleton/armature.h"

namespace velmora {
namespace {

constexpr std::array kBannerByStars{"backlight", "level1", "level2", "level3"};
constexpr std::array kMageRow{"image_4", "image_10", "image_14", "image_12", "label_7", "label_1", "progressBar_1"};

struct HeroRow {
    std::string_view level;
    std::string_view missingExp;
    std::string_view bar;
};

constexpr HeroRow kHeroRows[] = {{"label_6", "label_0", "progressBar_0"}, {"label_7", "label_1", "progressBar_1"}};

constexpr float kDropSeconds = 0.08f;  // From one drop's icon to the next.
constexpr float kChestsDelay = 0.1f;
constexpr float kPrizeTipLift = 78;  // Clear of the prizes that it names.
constexpr int kLockedOpacity = 110;

/// Plays once over the layout, whose middle is the armature's origin.
Armature& playOver(Node& layout, std::string_view armature, std::string_view movement) {
    Armature& played = layout.add(make<Armature>(armature, movement));
    played.setPosition(layout.size().center());
    return played;
}

}  // namespace

GameWinLayer::GameWinLayer()
    : Window("u27_1.json", {.modal = true}),
      stars_(starsForClear(global().hero->getStartLevel())),
      prizes_(layout()),
      chests_(get("boxlayer"), stars_, [this](const Drop& prize) { announce(prize); }),
      backButton_(bind("Button_0", [this] { backCity(); },
                       {.when = [this] { return isBoxOver(); }, .click = ClickSound::Never})) {
    global().winLayer = this;
    gameData().countClear(stars_);
    analytics().finishLevel(global().stage);

    for (const char* part : kMageRow) show(part, hasPartner());
    showExp();
    showBanner();
    setUpdating(true);
}

void GameWinLayer::showBanner() {
    add(make<Armature>("battleclear", "back"), -1).setPosition(windowSize().center());
    // The star count picks the movement, 0 to 3; `at` throws for anything else. The whole payout
    // hangs on this movement completing.
    playOver(layout(), "battleclear", kBannerByStars.at(stars_)).onComplete([this](const std::string&) {
        initExpAndGold();
    });
    popOpen();
}

void GameWinLayer::update(float) {
    // Same condition as the button's own `when`, so it looks dimmed exactly while it refuses taps.
    backButton_.setOpacity(isBoxOver() ? kOpaque : kLockedOpacity);
    if (countingExp_) updateHeroLevel();
}

void GameWinLayer::initExpAndGold() {
    // Taken before activeItems is emptied, so the spoils are worked out while the run's items are
    // still set.
    const Spoils spoils = spoilsOfRun();
    global().activeItems = {};
    gameData().addGold(spoils.gold);
    setText("label_2", fmt::format("x {}", spoils.exp));
    setText("label_3", fmt::format("x {}", spoils.gold));
    exp_ = ExpTally(spoils.exp);
    countingExp_ = true;
}

// Runs once per update while counting. A level gained on the way is only remembered, so several
// levels still end in a single panel.
void GameWinLayer::updateHeroLevel() {
    if (exp_.step()) celebrateLevel();
    showExp();
    if (!exp_.isDone()) return;
    // Cleared before going on, or the next update would count again and hand out the drops a
    // second time.
    countingExp_ = false;
    if (!levelledUp_) return initGainGoods();
    add(make<LevelUpPanel>([this] { initGainGoods(); }));
}

void GameWinLayer::celebrateLevel() {
    levelledUp_ = true;
    analytics().setUserLevel(global().playedProperty().getCurrentLevel());
    const auto burst = [this](std::string_view movement) {
        Armature& effect = playOver(layout(), "levelup", movement);
        // The effect removes itself when played, so bursts from several levels do not pile up on
        // the layout.
        effect.onComplete([&effect](const std::string&) { effect.removeFromParent(); });
    };
    burst("levelup");
    if (hasPartner()) burst("levelup2");
}

// Both rows show the played hero's figures. With 150 of 400 points the label says 250 are missing
// and the bar stands at 37 percent, the fraction being cut off. At the level cap neither figure is
// used, and the division is skipped.
void GameWinLayer::showExp() {
    const Property& hero = global().playedProperty();
    const bool atCap = hero.getCurrentLevel() >= kMaxLevel;
    const int needed = hero.getUpgradeExp();
    for (const HeroRow& row : kHeroRows) {
        setText(row.level, fmt::format("等级 {}", hero.getCurrentLevel()));
        setText(row.missingExp, atCap ? "已满级" : fmt::format("还差 {} 升级", needed - exp_.shownExp()));
        get<ProgressBar>(row.bar).setPercent(atCap ? 100.0f : static_cast<float>(100LL * exp_.shownExp() / needed));
    }
}

void GameWinLayer::initGainGoods() {
    // Lives until the function returns, so all the grants below fall within one batch.
    const SaveBatch batch;
    float delay = 0;
    for (const Drop& drop : global().run.drops) {
        // Gold was picked up in the battle, but keeps its place in the row.
        if (drop.entry.type == GoodsType::Gold) {
            prizes_.leaveEmpty();
            continue;
        }
        ownedGoods().grant(drop.goods());
        prizes_.append(drop, delay);
        // Icons follow 0.08 seconds apart, but the delay stops growing at 1 second: the thirteenth
        // delayed prize waits 0.96, and all later ones 1. A long row therefore holds nothing up.
        // The goods themselves are granted at once, not when their icon appears.
        delay = std::min(delay + kDropSeconds, 1.0f);
    }
    prizes_.scrollToEnd(1);
    get<ScrollView>("scrollView_0").scrollToEnd(1);
    after("chests", kChestsDelay, [this] {
        get("silhouettes").run(act::fadeOut(0.3f));
        chests_.start();
    });
}

// Called by the chest row for a prize; it only displays it and grants nothing.
void GameWinLayer::announce(const Drop& prize) {
    prizes_.append(prize);
    prizes_.scrollToEnd(0.5f);

    const bool isGold = prize.entry.type == GoodsType::Gold;
    // A tip that has already gone leaves the weak pointer empty. One still rising is taken away,
    // so that two names do not overlap.
    if (prizeTip_) prizeTip_->removeFromParent();
    prizeTip_ = &add(FadeTips::rising("获得：" + (isGold ? fmt::format("{}金币", prize.goods().count) : prize.name())));
    prizeTip_->setY(kPrizeTipLift * global().uiScale);
}

void GameWinLayer::backCity() {
    // concludeVictory runs first, and its answer picks the scene to open.
    concludeVictory(stars_) == Destination::Town ? sceneFlow().goToTown(TownMode::Return) : sceneFlow().goToWorldMap();
}

}  // namespace velmora
