#include "town/entry/loading.h"

#include <algorithm>

#include "battle/game_scene.h"
#include "battle/room/room_cast.h"
#include "data/global.h"
#include "engine/core/random.h"
#include "engine/gfx/image.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/armature.h"
#include "engine/ui/layout.h"

namespace velmora {
namespace {

constexpr auto kTips = std::to_array<std::string_view>({
    "等级非常重要，级别太低\n的话，对付敌人非常辛苦",
    "战斗力不足的时候，试试\n强化武器吧",
    "升满5星也可以继续用冒\n险徽章强化角色",
    "矿洞里可以挖到很多宝石\n碎片",
    "挑战模式的经验很多，是\n练级的好去处",
    "被动技能可以增加很多基\n础属性",
    "每升1级，可以获得1个\n技能点",
    "角色等级最大200级",
    "竞技活动的排名奖励可以\n获得很多钻石哦",
    "等级不足的时候多刷几次\n前面的关卡提升等级吧",
});
constexpr int kLastTipWeight = 5;

// clang-format off
// The fight's own effects, which any room can show.
const std::vector<std::string_view> kEffects{
    "uef01", "uef02", "uef03", "movebutton", "teach", "at_slow", "bufflist", "debuff",
    "ef01", "ef02", "ef03", "ef04", "ef05", "ef06", "uibattle"};
// Read for every fight, as the heroes, monsters and bosses that a room brings ask for them by name; their pages are
// decoded only for a room that can show them.
const std::vector<std::string_view> kRegistered{
    "uef04", "rarebossappear", "bossdie",
    "h00_0", "h00_1", "sword_01", "h01_0", "h01_1", "h01_2", "staff_01", "hat_01", "hat_02",
    "e00", "e01", "e02", "e03", "e04", "e05", "e06", "e07", "e08", "e09", "stone_s",
    "eb00", "eb00_4", "eb00_5", "eb01", "eb02", "eb02_1", "eb03", "eb04"};
// clang-format on
// Pictures that no armature holds and that a fight first shows only once it is on: damage numbers, the combo
// counter, a wounded monster's bar, the clones' light, the gear that the transformation puts on (hats with their
// overlays), and the plate of a passing tip.
constexpr auto kFightPictures = std::to_array<std::string_view>(
    {"hitdigital.png", "combodigital01.png", "combodigital02.png", "combobackground.png", "comboword.png", "miss.png",
     "enemyhp1.png", "guang.png", "w10026.png", "w11026.png", "w20018.png", "w20018_1.png", "w20019.png",
     "w20019_1.png", "tips.png"});
// Steps of the spinner over which the pictures are decoded, so that it keeps turning.
constexpr std::size_t kDecodingSteps = 4;

/// Every picture that the battle can show, from its first frame to its end.
std::vector<Image> picturesOfTheFight(const Scene& battle) {
    std::vector<Image> pictures;
    const PictureVisitor keep = [&](const Image& image) {
        if (image) pictures.push_back(image);
    };
    battle.eachPicture(keep);
    const RoomCast cast = castOfTheRoom();
    for (const auto& armatures : {kEffects, cast.armatures}) {
        for (const std::string_view armature : armatures) eachPictureOf(armature, keep);
    }
    for (const std::string_view layout : cast.layouts) loadLayout(layout)->eachPicture(keep);
    for (const std::string_view picture : kFightPictures) keep(Image::named(picture));
    return pictures;
}

std::string_view randomTip() {
    constexpr int kLast = kTips.size() - 1;
    return kTips[std::min(getRandom(0, kLast + kLastTipWeight - 1), kLast)];
}

}  // namespace

Loading::Loading(BattleType battleType) : battleType_(battleType) {
    Node& picture = add(make<Sprite>("maincity.png"));
    picture.setPosition(windowSize().center());
    picture.setScale(0.7f);
    add(make<ColorLayer>(kBlack, 100));
    add(loadLayout("u106_1.json")).get<Label>("Label_9").setText(randomTip());

    Armature& spinner = add(make<Armature>("NewAnimation", "Animation2"));
    const Size size = spinner.localBox().size();
    spinner.setPosition({windowSize().width - size.width / 2, size.height});
    spinner.onMovement([this](MovementEvent, const std::string&) { loadNext(); });
    // Asked for before its first frame, so that a page which the battle uses only in part need not come whole.
    eachPicture(&Image::reserve);
}

void Loading::enter(BattleType battleType, float fadeSeconds) {
    director().replaceScene(make<Loading>(battleType), fadeSeconds);
}

// What the battle can show is known once it is built; its pages are kept or made room for first, then decoded.
void Loading::loadNext() {
    const std::size_t step = loadStep_++;
    if (step == 0) {
        for (const auto& armatures : {kEffects, kRegistered}) std::ranges::for_each(armatures, registerArmature);
        {
            const PreloadsHeld held;
            battle_ = GameScene::createScene(battleType_);
        }
        if (battle_) pictures_ = picturesOfTheFight(*battle_);
        std::ranges::for_each(pictures_, &Image::reserve);
        releaseUnwantedPages();
    } else if (step <= kDecodingSteps) {
        const std::size_t share = (pictures_.size() + kDecodingSteps - 1) / kDecodingSteps;
        const auto first = pictures_.begin() + std::min(pictures_.size(), (step - 1) * share);
        std::ranges::for_each(first, pictures_.begin() + std::min(pictures_.size(), step * share), &Image::preload);
    } else if (step == kDecodingSteps + 1 && battle_) {
        director().replaceScene(battle_);
    }
}

// The battle has asked for all that it shows; what only this scene showed goes before it is drawn.
void Loading::onExit() {
    releaseUnwantedPages(KeptPages::Next);
}

void TestScene::onEnterTransitionDidFinish() {
    after("relay", 0, [] { Loading::enter(global().battleType, 0.5f); });
}

}  // namespace velmora
