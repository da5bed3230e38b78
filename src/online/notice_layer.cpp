/*
 * Asks the server for its notice as soon as the board is built, and lets the model number in the
 * reply decide what fills the panel. When no reply arrives, or the model asks for it, the events
 * in kEvents become buttons that each open a page. A notice's picture comes from a second request
 * and is added whenever it has loaded, independently of the text. Both callbacks are wrapped in
 * whileAlive because the player may close the board before an answer comes.
 */
#include "online/notice_layer.h"

#include <algorithm>

#include "data/global.h"
#include "engine/core/log.h"
#include "engine/scene/sprite.h"
#include "engine/ui/image_view.h"

namespace velmora {
namespace {

// The values are the numbers the server sends, so they must not be renumbered.
enum class Model { BuiltIn = 1, PictureAndText = 2, Text = 3 };

struct Event {
    std::string_view name;
    std::string_view banner;
    std::string_view title;
    float height;  ///< In the list, as a share of the board's.
    // Measured in the banner's own coordinates, before scaling, because the title is added as its
    // child.
    float titleY;
    std::string_view text;
};

// The page callbacks keep references to these entries, which is sound because the array has static
// storage.
constexpr std::array kEvents{
    Event{"ranking_event", "u0375.png", "u0379.png", 0.79f, 90,
          "【活动】：竞技排名得大奖\n"
          "【时间】：每周一至周日\n"
          "【活动内容】：玩家可通过竞技场获取积分排名，每周一凌晨将根据玩家上周的竞技场排名发放一定的奖励\n"
          "【活动奖励】：\n"
          "第1名：武器图纸:解放的凯瑟利安+钻石*2000\n"
          "第2名：武器图纸:诅咒的凯瑟利安+灵魂碎片*99+钻石*1500\n"
          "第3名：武器图纸:诅咒的凯瑟利安+灵魂碎片*30+钻石*1000\n"
          "第4~10名：灵魂碎片*20+钻石*800\n"
          "第11~30名：钻石*600\n"
          "第31~50名：钻石*300\n"
          "第51~100名：钻石*150\n"
          "100名以外：钻石*100"},
    Event{"spending_event", "u0374.png", "u0377.png", 0.25f, 75,
          "【活动】：累计消费赢好礼\n"
          "【时间】：永久\n"
          "【活动内容】：玩家在游戏中累计消费一定数量的钻石后，将可以领取奖品\n"
          "【活动奖励】：\n"
          "1档    消费60钻石        红色药水*50\n"
          "2档    消费120钻石       蓝色药水*50\n"
          "3档    消费250钻石       冒险徽章*20\n"
          "4档    消费500钻石       银球棍*1\n"
          "5档    消费750钻石       香菇*1\n"
          "6档    消费1000钻石      冒险徽章*50\n"
          "7档    消费1500钻石      超能药水*20\n"
          "8档    消费2000钻石      炽炎船长之帽*1\n"
          "9档    消费3000钻石      冰蓝船长之帽*1\n"
          "10档   消费4000钻石      冒险徽章*80\n"
          "11档   消费5000钻石      超能药水*40\n"
          "12档   消费7500钻石      阿斯卡隆圣剑*1\n"
          "13档   消费10000钻石     魔灵之魂*1\n"
          "14档   消费15000钻石     狮心碎片*99（可直接合成强力武器狮心战斗弯刀）\n"
          "15档   消费20000钻石     龙尾碎片*99（可直接合成强力武器龙尾战斗短杖）\n"
          "\n"
          "注：活动奖励可以在任务界面领取"},
};

constexpr float kPictureHeight = 0.82f;
constexpr Size kPictureRoom{880, 220};
// Room left at the top of the board for the picture; a notice of text alone needs only
// kTitleHeadroom.
constexpr float kPictureHeadroom = 140;
constexpr float kTitleHeadroom = 52;
constexpr std::size_t kMaxPictureBytes = 2 << 20;
// Checked apart from the download's size, because a small compressed file can unpack into a very
// large picture.
constexpr int kMaxPicturePixels = 2048 * 1024;
constexpr std::size_t kMaxNoticeBytes = 4000;
constexpr int kMaxNoticeLines = 100;

float pictureScale() {
    return global().uiScale / 2;
}

void addTitle(Node& banner, const Event& event) {
    banner.add(make<Sprite>(event.title)).setPosition({0.35f * banner.size().width, event.titleY});
}

/// No more than can be drawn as one picture.
std::string noticeOf(const Json& body) {
    std::string text = textOf(body["notice"], kMaxNoticeBytes);
    int lines = 0;
    // Cuts at the 100th line break, which leaves 100 lines. With fewer breaks the search ends at
    // the end of the text and nothing is erased. The count is captured by reference, so it
    // survives any copying of the predicate.
    text.erase(std::ranges::find_if(text, [&lines](char each) { return each == '\n' && ++lines == kMaxNoticeLines; }),
               text.end());
    return text;
}

}  // namespace

NoticeLayer::NoticeLayer() : Board({"u0144.png", {45, 45, 420, 406}, {0.7f, 0.88f}, 0.5f, "notice_title.png"}) {
    setName("Notices");
    callServer(Call::Notice, whileAlive(*this, [this](const Reply& reply) { setView(reply); }));
}

void NoticeLayer::setView(const Reply& reply) {
    // Only a missing answer brings up the built-in events. A reply that arrived with another
    // result code, or with none, adds nothing to the board.
    if (!reply.arrived) return showBuiltInNotices();
    if (reply.ret != Ret::Ok) return;
    // A missing or negative model becomes 0, which matches no case, so nothing is added, just as
    // for an unknown number.
    switch (static_cast<Model>(amountOf(reply.body["model"]))) {
        case Model::BuiltIn: return showBuiltInNotices();
        case Model::PictureAndText:
            // Does not wait for the picture: the text is added right away with the room above it
            // kept free, so it does not move when the picture appears, and stays readable if it
            // never does.
            downLoadImage(reply.body["image"].asString());
            return addText(panel(), noticeOf(reply.body), kPictureHeadroom);
        case Model::Text: return addText(panel(), noticeOf(reply.body), kTitleHeadroom);
    }
}

void NoticeLayer::showBuiltInNotices() {
    menu().add(make<Sprite>("notice_hint.png")).setPosition(at(0.52f));
    for (const Event& event : kEvents) {
        Button& button = addPageButton(event.banner, event.height, pictureScale(), [this, &event](Node& page) {
            Node& banner = page.add(make<ImageView>(event.banner));
            banner.setPosition(at(kPictureHeight));
            banner.setScale(pictureScale());
            addTitle(banner, event);
            addText(page, event.text, kPictureHeadroom);
        });
        button.setName(std::string(event.name));
        // As a child of the button, the title moves and scales with it; the page's banner gets its
        // own copy above.
        addTitle(button, event);
    }
}

void NoticeLayer::downLoadImage(std::string url) {
    http::send({.url = std::move(url), .maxResponseBytes = kMaxPictureBytes},
               whileAlive(*this, [this](const http::Response& response) { onHttpLoadImage(response); }));
}

void NoticeLayer::onHttpLoadImage(const http::Response& response) {
    // A failed download costs only the picture, since the notice's text is already on the panel.
    if (!response.succeeded()) return logDebug("error buffer: {}", response.error);
    const Image image = Image::decode(response.body, kMaxPicturePixels);
    if (!image) return;

    Node& picture = panel().add(make<Sprite>(image));
    // Shrinks to fit the room and never enlarges. A picture of 1760 by 220 gets min(1, 0.5, 1) =
    // 0.5, while one of 400 by 100 keeps 1.
    const float fit =
        std::min({1.0f, kPictureRoom.width / image.size().width, kPictureRoom.height / image.size().height});
    picture.setName("picture");
    picture.setPosition(at(kPictureHeight));
    picture.setScale(pictureScale() * fit);
}

}  // namespace velmora
