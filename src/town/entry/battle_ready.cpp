#include "town/entry/battle_ready.h"

#include "data/global.h"
#include "data/progress/tutorial.h"
#include "data/services.h"
#include "data/ui/common_use_action.h"
#include "data/ui/tutorial_pointer.h"
#include "town/common/screen_parts.h"
#include "town/entry/battle_items.h"
#include "town/entry/loading.h"
#include "town/world/select_levels.h"

namespace velmora {
namespace {

using enum TutorialStep;

constexpr std::initializer_list<TutorialStep> kStartSteps{StartFirstStage, StartSecondStage, StartThirdStage};

}  // namespace

BattleReady::BattleReady(SelectLevels& panel) : ItemShelf("u26_1.json", panel.getMapName()), panel_(&panel) {
    panel.rise(height());
    setUpdating(true);
}

bool BattleReady::admits(const Widget& button) {
    return ItemShelf::admits(button) && !tutorialAt(SwitchHero) &&
           (!tutorialAt(kStartSteps) || button.name() == kStart);
}

void BattleReady::update(float) {
    Node* target = tutorialAt(kStartSteps) ? &get(kStart) : nullptr;
    TutorialPointer::keepOn(*this, tutorialAt(SwitchHero) ? &panel_->heroSwitch() : target);
}

void BattleReady::start() {
    for (int used = deductItem(); used > 0; --used) analytics().use("zhanqiandaoju", 1, 0);
    if (tutorialAt(StartThirdStage)) saveTutorialStep(ClearThirdStage);
    advanceTutorialFrom(kStartSteps);
    fadeThroughBlack(kButtonActionSeconds + 0.4f, [] {
        analytics().startLevel(global().stage);
        Loading::enter(BattleType::Dungeon);
    });
}

void BattleReady::goBack() {
    fadeThroughBlack(1, whileAlive(*this, [this] {
                         panel_->sink();
                         close();
                     }));
}

}  // namespace velmora
