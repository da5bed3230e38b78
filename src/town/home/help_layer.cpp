/*
 * Builds a board with two page buttons and gives each a callback that writes one of two fixed
 * texts into its page.
 */
#include "town/home/help_layer.h"

#include "engine/ui/image_view.h"

namespace velmora {
namespace {

// The pieces join into a single string, in which the line breaks separate six pieces of advice.
constexpr std::string_view kHelpText =
    "双主角：您可以在关卡开始前切换战士或者法师。\n"
    "推荐等级：当您的角色低于关卡的推荐等级时，容易被敌人秒杀哦！\n"
    "推荐战力：当您的战力低于关卡的推荐战力时，对付敌人会非常辛苦！\n"
    "矿洞：您可以在矿洞里挖到很多宝石碎片。\n"
    "挑战模式：在这里您可以获得大量经验。\n"
    "等级不足：等级不足时，您可以刷前面的关卡或者挑战模式来升级。";
constexpr std::string_view kGameInfo = "游戏名称：星砂物语\n版本号：1.0.0";
constexpr float kHeadroom = 60;

}  // namespace

HelpLayer::HelpLayer() : Board({"u0806.png", {20, 45, 420, 200}, {0.7f, 0.9f}, 0.52f, "help_title.png"}) {
    setName("Help");
    addPageButton("u0804.png", 0.7f, 1, [this](Node& page) { addText(page, kHelpText, kHeadroom); }).setName("help");
    addPageButton("u0807.png", 0.3f, 1, [this](Node& page) { addText(page, kGameInfo, kHeadroom); }).setName("about");
}

}  // namespace velmora
