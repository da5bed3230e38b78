/*
 * Chooses a frame image by the kind and grade of the goods and lays the icon on it as a tagged
 * child, so one frame can be reused for other goods.
 */
#include "data/ui/goods_icon.h"

#include <fmt/core.h>

#include "data/catalogue/catalogue.h"

namespace velmora {
namespace {

constexpr int kFirstFrame = 186;
constexpr int kFirstTornFrame = 283;  // For fragments proper and blueprints, as opposed to materials.
constexpr int kIconTag = 0;

}  // namespace

std::string goodsFrameImage(GoodsType type, int id, std::optional<int> grade) {
    // A chip without a record gets the plain frame. For a torn one, grade 2 gives 283 + 2, so
    // "u0285.png".
    const ChipBase* chip = type == GoodsType::Chip ? catalogue<ChipBase>().find(id) : nullptr;
    const int first = chip && chip->category != 0 ? kFirstTornFrame : kFirstFrame;
    return fmt::format("u{:04}.png", first + grade.value_or(getGoodsGrade(type, id)));
}

void showGoods(ImageView& frame, GoodsType type, int id) {
    frame.setImage(goodsFrameImage(type, id));
    // Removed before the lookup, so goods without a record leave the frame empty.
    frame.removeChild(kIconTag);
    const GoodsBase* goods = findGoods(type, id);
    if (goods) frame.add(make<ImageView>(goods->iconId), 0, kIconTag).setPosition(frame.size().center());
}

Ref<ImageView> makeGoodsIcon(GoodsType type, int id) {
    auto frame = make<ImageView>();
    showGoods(*frame, type, id);
    return frame;
}

}  // namespace velmora
