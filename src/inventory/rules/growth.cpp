/*
 * Trades gold, diamonds, badges and skill points for higher equipment, star and skill levels, with
 * every refusal coming before the first change.
 */
#include "inventory/rules/growth.h"

#include "data/attributes/skill.h"
#include "data/global.h"
#include "data/goods/owned_goods.h"
#include "data/save/save_batch.h"
#include "data/services.h"
#include "inventory/rules/prices.h"

namespace velmora {

bool strengthen(Equip& piece) {
    const SaveBatch batch;
    // The cap comes first so that a piece at the top is not charged; the price still reads the old
    // level.
    if (piece.getLv() >= kMaxEquipLevel || !pay(strengthenPrice(piece), "qianghua")) return false;
    piece.setLv(piece.getLv() + 1);
    global().updateHeroProperties();
    return true;
}

bool starUp(Property& hero) {
    // Held from before the star level changes, so that check, report and removal use one number.
    const int badges = hero.getCurrentUpgradeBadge();
    if (ownedGoods().itemCount(kBadgeId) < badges) return false;
    const SaveBatch batch;
    analytics().use("velmorahuizhang", badges, 0);
    ownedGoods().removeGoods(GoodsType::Item, kBadgeId, badges);
    hero.updateStarLevel();
    return true;
}

bool isUnlocked(const Skill& skill, const Property& hero) {
    return hero.getCurrentLevel() >= skill.record().useLevel;
}

bool raiseSkill(Skill& skill, Property& hero) {
    if (!isUnlocked(skill, hero) || skill.getIsLvMax() || hero.getCurrentSkillPoints() < 1) return false;
    const SaveBatch batch;
    // Last of the refusals, so a locked skill or a missing point costs nothing.
    if (!pay(skillPrice(skill), "shengjijineng")) return false;
    hero.updateCurrentSkillPoints(-1);
    analytics().use("jinengdian", 1, 0);
    skill.setLv(skill.getLv() + 1);
    hero.updateHeroProperty();
    return true;
}

}  // namespace velmora
