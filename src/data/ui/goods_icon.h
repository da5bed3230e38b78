#pragma once

#include <optional>
#include <string>

#include "data/types.h"
#include "engine/ui/image_view.h"

namespace velmora {

/// The name of the frame that shows the goods' grade, or another `grade`.
std::string goodsFrameImage(GoodsType type, int id, std::optional<int> grade = {});

/// Turns `frame` into the goods' frame, with the goods' icon in its middle in place of any earlier one.
void showGoods(ImageView& frame, GoodsType type, int id);
/// A new frame with the icon on it.
Ref<ImageView> makeGoodsIcon(GoodsType type, int id);

}  // namespace velmora
