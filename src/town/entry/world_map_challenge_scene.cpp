#include "town/entry/world_map_challenge_scene.h"

#include "data/global.h"
#include "data/progress/world_progress.h"
#include "data/save/save_batch.h"
#include "engine/core/log.h"
#include "town/common/screen_parts.h"
#include "town/entry/battle_items.h"
#include "town/entry/item_shelf.h"
#include "town/entry/loading.h"
#include "town/entry/stage_preview.h"
#include "town/home/home_city_scene.h"

namespace velmora {
namespace {

/// The shelf of both modes, which also switches the played hero.
class ModeShelf : public ItemShelf {
public:
    ModeShelf(BattleType mode, StagePreview& preview)
        : ItemShelf("u28_2.json", mode == BattleType::Mining ? "挖矿模式" : "挑战模式"), mode_(mode) {
        bind("Button_3", [&preview] { preview.changeCurrentHero(); });
    }

protected:
    void start() override {
        deductItem();
        global().challengeSeconds = 0;
        Loading::enter(mode_);
    }
    void goBack() override { HomeCityScene::enter(TownMode::Return, 0.9f); }

private:
    BattleType mode_;
};

}  // namespace

Ref<WorldMapChallengeScene> WorldMapChallengeScene::createScene(BattleType mode, int area, Difficulty difficulty) {
    const bool mining = mode == BattleType::Mining;
    const StageId stage =
        mining ? StageId{kMiningArea, 1, difficulty} : StageId{area, static_cast<int>(difficulty), difficulty};
    if (!global().prepareRun(mining ? RunKind::Campaign : RunKind::BossRush, stage)) {
        logError("There is no run for area {}, stage {}", stage.area, stage.stage);
        return nullptr;
    }
    const SaveBatch batch;
    world_progress::setDifficulty(difficulty);
    world_progress::setSceneID(stage.area);
    return make<WorldMapChallengeScene>(mode);
}

WorldMapChallengeScene::WorldMapChallengeScene(BattleType mode) {
    StagePreview& preview = add(make<StagePreview>(true));
    preview.setScale(global().uiScale);
    centreAcross(preview, ItemShelf::height());
    add(makeScreenFrame(StagePreview::kHeight * global().uiScale)).setY(ItemShelf::height());
    add(make<ModeShelf>(mode, preview));
    playTownMusic();
}

}  // namespace velmora
