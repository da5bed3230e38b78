#include "town/home/help_layer.h"

#include "data/ui/button.h"
#include "data/ui/common_use_action.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "engine/ui/layout.h"
#include "town/common/screen_parts.h"

namespace velmora {
namespace {

constexpr std::string_view kHelpText =
    "双主角：您可以在关卡开始前切换战士或者法师。\n"
    "推荐等级：当您的角色低于关卡的推荐等级时，容易被敌人秒杀哦！\n"
    "推荐战力：当您的战力低于关卡的推荐战力时，对付敌人会非常辛苦！\n"
    "矿洞：您可以在矿洞里挖到很多宝石碎片。\n"
    "挑战模式：在这里您可以获得大量经验。\n"
    "等级不足：等级不足时，您可以刷前面的关卡或者挑战模式来升级。";
constexpr std::string_view kGameInfo = "游戏名称：星砂物语\n版本号：1.0.0";
constexpr TextStyle kPageStyle{.fontSize = 22, .color = {90, 55, 38}};
constexpr int kPageTag = 19;
constexpr float kMargin = 30;
constexpr float kHeadroom = 60;

Ref<ImageView> makePanel() {
    const Size screen = windowSize();
    auto panel = make<ImageView>("u0806.png");
    panel->setSlice({20, 45, 420, 200});
    panel->setSize({0.7f * screen.width, 0.9f * screen.height});
    panel->setPosition({0.52f * screen.width, 0.5f * screen.height});
    panel->add(make<Sprite>("help_title.png")).setPosition({panel->size().width / 2, panel->size().height - 14});
    return panel;
}

}  // namespace

HelpLayer::HelpLayer() : panel_(add(makePanel())), pageButtons_(panel_.add(make<Widget>())) {
    setName("Help");
    add(make<ColorLayer>(kBlack, 100), -1);
    listen(touchBlocker());
    bindButton(addBackBar(*this), [this] { goBack(); }, {.click = ClickSound::Never});

    Button& close = panel_.add(make<Button>("u0145.png"), 1);
    close.setName("close");
    close.setScale(0.5f);
    close.setPosition({panel_.size().width - 25, panel_.size().height - 25});
    bindButton(close, [this] { closeWindow(); }, {.click = ClickSound::Never});

    addPageButton("u0804.png", "help", 0.64f, kHelpText);
    addPageButton("u0807.png", "about", 0.33f, kGameInfo);
}

void HelpLayer::addPageButton(std::string_view image, std::string name, float height, std::string_view text) {
    Button& button = pageButtons_.add(make<Button>(image));
    button.setName(std::move(name));
    button.setPosition({panel_.size().width / 2, height * panel_.size().height});
    bindButton(button, [this, text] { showNoticeItem(text); }, {.click = ClickSound::Never});
}

void HelpLayer::showNoticeItem(std::string_view text) {
    if (panel_.child(kPageTag)) return;
    pageButtons_.setVisible(false);
    const Size view{panel_.size().width - 2 * kMargin, panel_.size().height - kMargin - kHeadroom};
    ScrollView& page = panel_.add(make<ScrollView>(view), 0, kPageTag);
    page.setName("page");
    page.setPosition({kMargin, kMargin});
    page.setBounce(true);

    Text& words = page.add(make<Text>(text, kPageStyle));
    words.setSize({view.width, 0});
    page.setContentSize(words.size());
    words.setAnchor({0, 1});
    words.setY(page.contentSize().height);
}

void HelpLayer::goBack() {
    if (!panel_.child(kPageTag)) return closeWindow();
    panel_.removeChild(kPageTag);
    pageButtons_.setVisible(true);
}

void HelpLayer::closeWindow() {
    if (!std::exchange(closing_, true)) closeWindowTrembleAction(panel_, 1, [this] { removeFromParent(); });
}

}  // namespace velmora
