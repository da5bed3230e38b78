/*
 * Fills a scrolling list with one row per listed mission, each cloned from a template that is
 * loaded once. A row offers a claim, a way to the stage or a note that the mission is pending,
 * depending on its progress. Claiming pays at once, but the list is rebuilt only after a short
 * fade, and a flag blocks further claims until then.
 */
#include "town/missions/mission_info.h"

#include <fmt/format.h>

#include "battle/screens/level_up_panel.h"
#include "data/catalogue/catalogue.h"
#include "data/progress/tutorial.h"
#include "data/progress/world_progress.h"
#include "data/ui/fade_tips.h"
#include "data/ui/game_ui.h"
#include "data/ui/goods_icon.h"
#include "town/missions/mission_rules.h"
#include "town/world/world_map_scene.h"

namespace velmora {
namespace {

constexpr int kRowsInView = 3;
// Indexed by mission type, so the order must follow that of the types.
constexpr std::array<std::string_view, kMissionChainCount> kEmblems{"adventure", "battles", "diamonds", "gift",
                                                                    "sword",     "staff",   "stronger", "star"};

void showReward(Node& row, const MissionBase& reward) {
    // The main reward has room for one currency, and gold comes first: with both gold and diamonds
    // in the record, only the gold is shown.
    const bool paysGold = reward.gainGold != 0;
    row.get("subimage_5").setVisible(paysGold);
    row.get("subimage_4").setVisible(!paysGold);
    row.get<Label>("sublabel_3").setNumber(paysGold ? reward.gainGold : reward.gainDia);

    const GoodsAmount& goods = reward.gainItem;
    // Equipment is not shown as goods here. Goods without an id or a count don't appear either,
    // and then experience, if there is some, takes the second place.
    const bool hasGoods = goods.type != GoodsType::Equip && goods.id != 0 && goods.count != 0;
    row.get("subimage_7").setVisible(hasGoods);
    row.get("subimage_6").setVisible(!hasGoods && reward.gainExp != 0);
    Label& extra = row.get<Label>("sublabel_4");
    if (hasGoods) {
        extra.setText(fmt::format("{} * {}", getGoodsName(goods.type, goods.id), goods.count));
        row.get<ImageView>("subimage_0").setImage(goodsFrameImage(goods.type, goods.id));
        row.get<ImageView>("subimage_1").setImage(getGoodsIconID(goods.type, goods.id));
    } else if (reward.gainExp != 0) {
        extra.setNumber(reward.gainExp);
    }
}

}  // namespace

MissionInfo::MissionInfo()
    : Window("u22_1.json", {.dim = 150, .dimSeconds = 0.2f, .modal = true}), rowTemplate_(loadLayout("u22_2.json")) {
    setName("Missions");
    get<ScrollView>("scrollView_0").setBounce(true);
    bind("button_0", [this] { close(); }, {.afterAnimation = true});
    uiIn();
}

void MissionInfo::uiIn() {
    const std::vector<const Mission*> missions = listedMissions();
    ScrollView& list = get<ScrollView>("scrollView_0");
    // Three rows fill the view. With a list 300 high and five missions, a row is 100 high, the
    // content 500, and the row centres run from 450 down to 50.
    const float rowHeight = list.size().height / kRowsInView;
    // The list is also filled again after each claim, so the old rows must go first.
    list.removeAllChildren();
    list.setContentSize({list.size().width, rowHeight * static_cast<float>(missions.size())});
    list.jumpTo(0);

    Vec2 place{list.size().width / 2, list.contentSize().height - rowHeight / 2};
    for (const Mission* mission : missions) {
        Node& row = list.add(rowTemplate_->clone());
        row.setPosition(place);
        fillRow(row, *mission);
        place.y -= rowHeight;
    }
    // The rows now match the missions again, so claims are accepted once more.
    stale_ = false;
}

void MissionInfo::fillRow(Node& row, const Mission& mission) {
    const MissionBase& record = mission.record();
    const bool finished = mission.getMissionFinish();
    const bool leadsToStage = record.missionType == MissionType::ClearStage;
    row.setName(fmt::format("chain_{}", indexOf(record.missionType)));
    row.get<ImageView>("emblem").setImage(fmt::format("town_{}.png", kEmblems[indexOf(record.missionType)]));
    row.get<Label>("sublabel_0").setText(record.name);
    row.get<Label>("sublabel_1").setText(record.desc);
    row.get<Label>("sublabel_6").setText(finished ? "" : mission.getMissionNoFinishValue());
    row.get("subimage_8").setVisible(finished);
    // Exactly one of three things shows: the claim button when finished, the way to the stage when
    // an unfinished mission asks for one, and this note otherwise.
    row.get("pending").setVisible(!finished && !leadsToStage);
    bind(row.get<Widget>("subbutton_0"), [this, &mission] { claim(mission); }).setVisible(finished);
    bind(row.get<Widget>("subbutton_1"), [this, &record] {
        goToStage(record.targetStage);
    }).setVisible(!finished && leadsToStage);
    showReward(row, record);
}

void MissionInfo::claim(const Mission& mission) {
    // Sets the flag and reads its old value in one step. A second press on any claim button during
    // the 0.4 seconds of fading therefore returns without paying.
    if (std::exchange(stale_, true)) return;
    if (claimMission(mission) == Claim::PaidWithLevelUp) gameUI().open(UiTag::Popup, make<LevelUpPanel>());
    get("subImage_0").run(act::sequence({act::fadeOut(0.2f), act::fadeIn(0.2f), act::call([this] { uiIn(); })}));
}

void MissionInfo::goToStage(const StageId& stage) {
    // A mission can name a stage that the player has not reached yet; then a tip takes the place
    // of the journey.
    if (!world_progress::isOpen(stage)) return showTip(*this, "此副本还未开启，请先通关前置副本");
    // At this tutorial step the press does nothing, which keeps the player in the town for the
    // lesson.
    if (!tutorialAt(TutorialStep::OpenMenuForHero)) WorldMapScene::travelTo(stage);
}

}  // namespace velmora
