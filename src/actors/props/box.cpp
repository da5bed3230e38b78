/*
 * Runs a treasure chest from its roll to its removal. initBoxDrop settles the contents beforehand
 * and openBoxLogic plays the opening, after which dropGoods shows them and the chest fades out.
 */
#include "actors/props/box.h"

#include <array>

#include "actors/common/bone_box.h"
#include "actors/common/loot.h"
#include "engine/core/log.h"
#include "engine/skeleton/armature.h"

namespace velmora {
namespace {

// The place is the index that createBox takes, and it runs against the digit in the name: 0 gives
// "box3_w" and 3 gives "box0_d".
constexpr auto kArmatureByIndex = std::to_array<std::string_view>({"box3_w", "box2_s", "box1_g", "box0_d"});
constexpr float kScale = 0.5f;
constexpr float kFadeSeconds = 0.2f;
constexpr int kCoinCount = 8;

}  // namespace

Ref<Box> Box::createBox(int index) {
    if (index < 0 || index >= std::ssize(kArmatureByIndex)) return nullptr;
    return make<Box>(kArmatureByIndex[index]);
}

Box::Box(std::string_view armatureName) : boxArmature_(add(make<Armature>(armatureName, "stand"))) {
    boxArmature_.setScale(kScale);
    // The fade runs on this node while the picture is its child, so the opacity has to pass down.
    setCascading(true);
}

bool Box::initBoxDrop(int dropTableId) {
    boxDrop_ = bankDrop(Drop::roll(dropTableId));
    return boxDrop_.has_value();
}

void Box::openBoxLogic() {
    // Set before the animation, because HeroStrike asks getOpen on every hitting frame.
    open_ = true;
    boxArmature_.play("box");
    boxArmature_.onComplete([this](const std::string&) {
        dropGoods();
        run(act::sequence({act::fadeOut(kFadeSeconds), act::removeSelf()}));
    });
}

Rect Box::getBlockCollision(Vec2 at) const {
    return boxArmature_.boneBox(kBlockBone).moved(at);
}

void Box::dropGoods() {
    // A chest whose roll gave nothing, or that was never rolled, still opens and fades.
    if (!boxDrop_) return logDebug("box 没有掉落");
    // Only the width of the box is used here, so it is measured at the origin.
    const DropSpots spots = [this] { return randomPointAcross(position(), getBlockCollision({}).width); };
    showDrop(*boxDrop_, spots);
    if (boxDrop_->entry.type == GoodsType::Gold) scatterGold(boxDrop_->goods().count, kCoinCount, spots);
}

}  // namespace velmora
