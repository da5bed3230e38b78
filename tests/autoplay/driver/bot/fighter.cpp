/*
 * Turns the state of one room into a single wish or gesture on the HUD per call. A fight goes from
 * potions to a target, then to closing in, and once within reach to a skill, a strike or the plain
 * attack, in that order. Movement either follows the present floor or takes one leg of a route.
 * Between calls it remembers the last target, the turns of skills and strikes, and when each may
 * come next.
 */
#include "autoplay/driver/bot/fighter.h"

#include <cmath>

#include "actors/dragon/dragon.h"
#include "actors/monster/enemy.h"
#include "actors/props/box.h"
#include "autoplay/driver/bot/route.h"
#include "battle/game_layer.h"
#include "battle/hud/game_control_ui_layer.h"
#include "data/game_data.h"
#include "data/global.h"
#include "data/goods/owned_goods.h"
#include "engine/ui/widget.h"

namespace velmora {
namespace {

/// How far ahead of a hero, and how high above the feet, the plain attack is worth starting.
constexpr std::array<Size, kHeroIds.size()> kReach{{{105, 150}, {170, 150}}};
// walkTo() counts the hero as arrived this far to either side of its goal. It must stay below
// kPastTheEdge in route.cpp, or the hero would stop before stepping off.
constexpr float kArrivalSlack = 18;
constexpr float kEdgeMargin = 24;

// In points of walking.
constexpr float kOtherFloorCost = 500;
constexpr float kOutOfReachCost = 900;
// Added to each target but the last one, so that the bot does not waver: at a gap of 200 the old
// target still beats a new one at 60 (210), but loses to one at 40 (190).
constexpr float kChangeOfMindCost = 150;

constexpr int kExitTag = 301;
constexpr int kLadderTopTag = 450;
constexpr int kLadderFootTag = 550;

constexpr int kSkillsPerPage = 3;
constexpr std::array<std::string_view, kSkillsPerPage> kSkillButtons{"Button_6", "Button_5", "Button_4"};
constexpr int kWarriorsBurn = 5;
constexpr std::array<int, kHeroIds.size()> kSkillThatReachesUp{2, 1};
/// A button acts when its pulse has ended.
constexpr float kButtonSeconds = 0.28f;
constexpr float kSecondsBetweenSkills = 5;
constexpr float kSecondsBetweenStrikes = 4;
constexpr int kStrikeMp = 15;
constexpr int kDrinkBelowPercent = 55;
constexpr int kSpareTransformations = 3;
constexpr int kPotionPackPrice = 120;

float gapBetween(float x, const Rect& body) {
    return std::max({body.x - x, x - body.right(), 0.0f});
}

}  // namespace

Fighter::Fighter(GameLayer& layer, Controls& controls, const Tactics& tactics, RunReport& report)
    : layer_(layer),
      hero_(layer.room().hero()),
      controls_(controls),
      tactics_(tactics),
      report_(report),
      nextSkill_(global().skillPage * kSkillsPerPage) {}

void Fighter::fight() {
    if (drinkPotion()) return;
    const auto target = chooseTarget();
    if (!target) return controls_.rest(hero_);
    if (!closeIn(*target)) return;
    // Only a flying target gets this far without being level. The turn then jumps to the skill
    // that reaches up, and stays there for later decisions until a skill is cast.
    if (!isLevelWith(target->body)) nextSkill_ = kSkillThatReachesUp[indexOf(hero_.heroId())];
    if (castSkill(*target) || strike(*target)) return;
    controls_.attack(hero_, sideOf(target->body));
}

void Fighter::moveOn() {
    for (const Ref<Box>& box : layer_.room().boxes()) {
        if (box->getOpen() && std::exchange(soughtBox_, false)) ++report_.boxes;
        if (box->getOpen() || !tactics_.opensBoxes) continue;
        soughtBox_ = true;
        const Target target{box.get(), box->getBlockCollision(box->position())};
        if (closeIn(target)) controls_.attack(hero_, sideOf(target.body));
        return;
    }
    const Exit* exit = layer_.room().exit();
    if (!exit || !exit->isVisible()) return controls_.rest(hero_);
    if (!takePassage(kExitTag)) travelTo(exit->position());
}

bool Fighter::travelTo(Vec2 point) {
    if (floorUnder(layer_, point) == floorUnder(layer_, hero_.position())) return walkTo(point.x);
    changeFloor(point);
    return false;
}

std::optional<Fighter::Target> Fighter::chooseTarget() {
    std::vector<Target> targets;
    for (const Ref<Enemy>& enemy : layer_.enemies()) {
        if (enemy->getDead() || enemy->property().isDead()) continue;
        targets.push_back(
            {enemy.get(), enemy->getBlockCollision(enemy->position()), enemy->type() == EnemyType::Flyer});
    }
    if (const Boss* boss = layer_.room().boss()) {
        const auto* dragon = dynamic_cast<const Dragon*>(boss);
        // Each part is a target of its own, but they all share the boss's node, so going from one
        // part to another costs no change of mind.
        for (const BossTarget& part : boss->targets()) {
            if (!dragon || dragon->ai().canWound(part.part)) targets.push_back({boss, part.block, true});
        }
    }
    if (targets.empty()) return std::nullopt;

    const Target nearest = std::ranges::min(targets, {}, [this](const Target& target) {
        const float climb = isLevelWith(target.body) ? 0 : target.flies ? kOutOfReachCost : kOtherFloorCost;
        return gapBetween(hero_.x(), target.body) + climb + (target.node == lastTarget_ ? 0 : kChangeOfMindCost);
    });
    lastTarget_ = nearest.node;
    return nearest;
}

bool Fighter::closeIn(const Target& target) {
    const Floor floor = floorUnder(layer_, hero_.position());
    const float reach = kReach[indexOf(hero_.heroId())].width;
    const Vec2 spot{target.body.center().x, target.body.y + 1};
    const bool onThisFloor = floorUnder(layer_, spot) == floor;
    const bool canBeHit = isLevelWith(target.body) || (target.flies && onThisFloor);
    if (canBeHit && gapBetween(hero_.x(), target.body) <= reach) return true;

    // A flyer may be level with the hero and between the ends of this floor while its lower edge
    // hangs beneath it, so that floorUnder() finds another floor. The hero then walks to it
    // instead of leaving the platform.
    const bool passesBy = target.flies && isLevelWith(target.body) && floor.left < spot.x && spot.x < floor.right;
    if (onThisFloor || passesBy) {
        walkTo(std::clamp(spot.x, floor.left + kEdgeMargin, floor.right - kEdgeMargin));
    } else {
        changeFloor(spot);
    }
    return false;
}

bool Fighter::isLevelWith(const Rect& body) const {
    const float ground = floorUnder(layer_, hero_.position()).y;
    // With the ground at 100, a body counts when its top is above 118 and its bottom below 250, so
    // one just beneath the platform or far overhead does not.
    return body.top() > ground + kArrivalSlack && body.y < ground + kReach[indexOf(hero_.heroId())].height;
}

Facing Fighter::sideOf(const Rect& body) const {
    // Within the body's width the hero keeps its side, since going by the centre could turn it
    // round at each small shift.
    if (gapBetween(hero_.x(), body) == 0) return hero_.facing();
    return body.center().x < hero_.x() ? Facing::Left : Facing::Right;
}

void Fighter::changeFloor(Vec2 goal) {
    const Leg leg = firstLeg(layer_, hero_.position(), goal);
    // A leg without a ladder has its goal beyond the edge, so the hero walks on until it falls,
    // and a later call plans from the floor below. A ladder's arrow is tried only once the hero
    // stands at its end.
    if (!walkTo(leg.x) || !leg.ladder) return;
    // Ladder 2 has the tag 452 at its top and 552 at its foot.
    if (takePassage((leg.ladder->end == ExitType::LadderUp ? kLadderTopTag : kLadderFootTag) + leg.ladder->number)) {
        ++report_.ladders;
    }
}

bool Fighter::walkTo(float x) {
    const bool arrived = std::abs(x - hero_.x()) <= kArrivalSlack;
    // Turning round just past an edge would only land the hero on it again.
    if (arrived || !hero_.isOnGround()) {
        controls_.rest(hero_);
    } else {
        controls_.walk(hero_, x < hero_.x() ? Facing::Left : Facing::Right);
    }
    return arrived && hero_.isOnGround();
}

bool Fighter::takePassage(int tag) {
    const Widget* arrow = global().hud->child<Widget>(tag);
    if (!arrow || !arrow->isTouchable() || !Rect::of(windowSize()).contains(Player::middleOf(*arrow))) return false;
    controls_.liftFingers();
    controls_.tap(*arrow);
    return true;
}

bool Fighter::drinkPotion() {
    const Property& self = hero_.property();
    const int redPotions = ownedGoods().itemCount(kHpPotionId);
    // At 540 of 1000 this compares 54000 with 55000, so the hero is hurt; at 550 it is not. The
    // long long factors keep large values from overflowing.
    const bool isHurt = self.getCurrentHp() * 100LL < self.getMaxHp() * static_cast<long long>(kDrinkBelowPercent);
    const bool mustTransform = isHurt && redPotions == 0;
    // Three are held back unless the hero is hurt and has no red potion: of four, one is spare,
    // and in that need all four are.
    const int spare = ownedGoods().itemCount(kTransformPotionId) - (mustTransform ? 0 : kSpareTransformations);

    const Node* button = nullptr;
    if (tactics_.transformation && layer_.room().boss() && spare > 0 && !hero_.isTransformed()) {
        button = hudButton("Button_3");
    } else if (tactics_.potions && isHurt && redPotions > 1 && global().battleType != BattleType::Tutorial) {
        button = hudButton("Button_1");
    } else if (tactics_.buysPotions && gameData().getCurrentDiamond() >= kPotionPackPrice) {
        // When both kinds have run out the red potion wins, because it is assigned last.
        if (ownedGoods().itemCount(kMpPotionId) == 0) button = hudButton("Button_2");
        if (redPotions == 0) button = hudButton("Button_1");
    }
    if (!button) return false;
    controls_.tap(*button);
    controls_.pause(kButtonSeconds);
    return true;
}

bool Fighter::isWorthCasting(int skill) const {
    if (gameData().skills(hero_.heroId())[skill].record().useLevel > hero_.property().getCurrentLevel()) return false;
    return hero_.heroId() != HeroId::Warrior || skill != kWarriorsBurn || layer_.enemies().size() > 1;
}

// The skills take turns, so that each of them is used.
bool Fighter::castSkill(const Target& target) {
    if (!tactics_.skills || Player::seconds() < nextSkillTime_) return false;
    // The search goes round until a skill is worth casting, so at least one must qualify at the
    // hero's level.
    int skill = nextSkill_;
    while (!isWorthCasting(skill)) skill = (skill + 1) % kButtonSkillCount;
    // Too little MP leaves the turn where it is: the skill is waited for, not skipped.
    if (hero_.property().getCurrentMp() < gameData().skills(hero_.heroId())[skill].record().cost) return false;

    const bool onPage = global().skillPage == skill / kSkillsPerPage;
    const Node* button = hudButton(onPage ? kSkillButtons[skill % kSkillsPerPage] : "Button_7");
    if (!button) return false;
    if (onPage) {
        // A hero takes a skill only between blows.
        const HeroState state = hero_.state();
        const bool isFree = state == HeroState::Stand || state == HeroState::Move ||
                            state == HeroState::AttackRecovery3 || state == HeroState::StrikeRecovery3;
        if (hero_.facing() != sideOf(target.body)) return false;
        controls_.rest(hero_);
        // Returning true spends this decision on waiting, since a new blow would put off the
        // moment when the hero is free. The turn and the timer move on only with the tap.
        if (!isFree || !hero_.isOnGround()) return true;
        nextSkill_ = (skill + 1) % kButtonSkillCount;
        nextSkillTime_ = Player::seconds() + kSecondsBetweenSkills;
    }
    controls_.tap(*button);
    controls_.pause(kButtonSeconds);
    return true;
}

bool Fighter::strike(const Target& target) {
    const bool isFree = hero_.state() == HeroState::Stand || hero_.state() == HeroState::AttackRecovery3;
    if (!tactics_.strikes || !isFree || Player::seconds() < nextStrikeTime_) return false;
    if (hero_.property().getCurrentMp() < kStrikeMp || hero_.facing() != sideOf(target.body)) return false;
    nextStrikeTime_ = Player::seconds() + kSecondsBetweenStrikes;

    // The mage's sideways strike is a teleport, which would only take her away from the fight.
    const Swipe ahead = hero_.facing() == Facing::Left ? Swipe::Left : Swipe::Right;
    // The warrior goes through down, up and ahead, the mage through down, up and up. A target that
    // is not level gets Up without using a turn.
    const std::array swipes{Swipe::Down, Swipe::Up, hero_.heroId() == HeroId::Warrior ? ahead : Swipe::Up};
    controls_.strike(isLevelWith(target.body) ? swipes[strikes_++ % swipes.size()] : Swipe::Up);
    // Where the mode has no gesture for the swipe the controls stay idle, and false lets fight()
    // go on to the plain attack. The wait until the next strike has begun all the same.
    return controls_.isBusy();
}

}  // namespace velmora
