/*
 * Offers packs of 10 badges or 10 skill points for 200 diamonds. Both go through offerPack, which
 * builds the dialog's texts and passes on a delivery callback that adds the goods, reports the
 * purchase and then informs the caller.
 */
#include "inventory/hero/hero_shop.h"

#include <fmt/format.h>

#include "data/goods/owned_goods.h"
#include "data/services.h"
#include "data/ui/purchase_dialog.h"
#include "inventory/hero/hero_view.h"

namespace velmora {
namespace {

constexpr int kPackSize = 10;
constexpr int kPackDiamonds = 200;

// The name is formatted into the texts right here, so the view need not outlive the call.
void offerPack(Node& parent, std::string_view name, std::string icon, std::function<void()> deliver) {
    PurchaseDialog::open(parent, {.icon = std::move(icon),
                                  .title = fmt::format("购买{}", name),
                                  .question = fmt::format("是否使用{}钻石购买{}{}", kPackDiamonds, kPackSize, name),
                                  .price = kPackDiamonds,
                                  .withBanner = true,
                                  .deliver = std::move(deliver)});
}

}  // namespace

void offerBadges(Node& parent, std::function<void()> onBought) {
    offerPack(parent, "冒险徽章", "it1003.png", [onBought = std::move(onBought)] {
        ownedGoods().addGoods(GoodsType::Item, kBadgeId, kPackSize);
        analytics().buy("velmorahuizhang", kPackSize, kPackDiamonds / kPackSize);
        // Called last, so that a redraw already counts the new badges.
        onBought();
    });
}

void offerSkillPoints(Node& parent, std::function<void()> onBought) {
    offerPack(parent, "技能点", "itskill.png", [onBought = std::move(onBought)] {
        // The hero is looked up on delivery, not when the dialog opens.
        panelHero().updateCurrentSkillPoints(kPackSize);
        analytics().buy("jinengdian", kPackSize, kPackDiamonds);
        onBought();
    });
}

}  // namespace velmora
