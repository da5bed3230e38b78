#include "town/common/windows.h"

#include <algorithm>

#include "battle/screens/plot_layer.h"
#include "data/game_data.h"
#include "data/progress/tutorial.h"
#include "engine/core/log.h"
#include "inventory/bag/backpack.h"
#include "inventory/blend/goods_blend.h"
#include "inventory/hero/hero_pack.h"
#include "inventory/lottery/lottery_award.h"
#include "inventory/menu/money_window.h"
#include "online/competitive_layer.h"
#include "online/notice_layer.h"
#include "town/entry/mode_entry.h"
#include "town/home/help_layer.h"
#include "town/missions/mission_info.h"

namespace velmora {
namespace {

Ref<Node> createWindow(UiTag tag) {
    switch (tag) {
        case UiTag::HeroPanel: return make<HeroPack>();
        case UiTag::Bag: return make<Backpack>();
        case UiTag::Fragments: return make<GoodsBlend>();
        case UiTag::Lottery: return make<LotteryAward>();
        case UiTag::Missions: return make<MissionInfo>();
        case UiTag::GoldExchange: return make<MoneyWindow>();
        case UiTag::Challenge: return make<ModeEntry>(BattleType::BossRush);
        case UiTag::Mining: return make<ModeEntry>(BattleType::Mining);
        case UiTag::Arena: return make<CompetitiveLayer>(CompetitiveLayer::Visit::Plain);
        case UiTag::Notices: return make<NoticeLayer>();
        case UiTag::Help: return make<HelpLayer>();
        default: logError("No window has the tag {}", static_cast<int>(tag)); return nullptr;
    }
}

}  // namespace

void openWindow(UiTag tag) {
    if (gameUI().isOpen(tag)) return;
    if (tag == UiTag::Notices) gameData().noticeSeen = true;
    if (tag == UiTag::Lottery) {
        gameData().lotterySeen = true;
        advanceTutorialFrom({TutorialStep::OpenLottery});
    }
    if (const Ref<Node> window = createWindow(tag)) gameUI().open(tag, window);
}

void closeWindow(UiTag tag) {
    if (Window* window = gameUI().window<Window>(tag)) window->close();
    gameUI().close(tag);
}

bool isHeroWindowOpen() {
    return std::ranges::any_of(kHeroWindows, [](UiTag tag) { return gameUI().isOpen(tag); });
}

void tellStory(int plot) {
    gameUI().open(UiTag::Popup, make<PlotLayer>(plot)).showLayer();
}

}  // namespace velmora
