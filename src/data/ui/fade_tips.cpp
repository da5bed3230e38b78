#include "data/ui/fade_tips.h"

#include <algorithm>
#include <vector>

#include "data/ui/window.h"
#include "engine/scene/director.h"

namespace velmora {
namespace {

constexpr TextStyle kTipStyle{.fontSize = 24, .align = Align::Center};
constexpr float kTextMargin = 36;
constexpr Vec2 kRise{0, 100};

/// The rising tips in the order they came, wherever they were added, so that each can wait for those before it.
std::vector<Weak<FadeTips>> risingTips;

/// Waiting, standing, or not yet risen by its plate's height, a tip still covers the place where the next one shows.
bool isInTheWay(const Weak<FadeTips>& tips) {
    if (!tips || !tips->isRunning()) return false;
    const Node& plate = *tips->children().front();
    return plate.y() - windowSize().center().y < plate.size().height;
}

const std::string& textOn(const FadeTips& tips) {
    return dynamic_cast<const Text&>(*tips.children().front()->children().front()).text();
}

/// The plate grows for a long text, and the text shrinks once the plate spans the screen.
Ref<ImageView> makePlate(std::string_view text) {
    auto plate = make<ImageView>("tips.png");
    Text& label = plate->add(make<Text>(text, kTipStyle));
    const Size natural = plate->size();
    const float width = std::min(std::max(natural.width, label.size().width + 2 * kTextMargin), windowSize().width);
    plate->setSize({width, natural.height});
    label.setSize({width - kTextMargin, natural.height});
    label.setPosition(plate->size().center());
    return plate;
}

}  // namespace

Ref<FadeTips> FadeTips::rising(std::string_view text, float delay, float moveTime) {
    auto tips = make<FadeTips>();
    ImageView& plate = tips->add(makePlate(text));
    plate.setPosition(windowSize().center());
    const auto rise = [&tips = *tips, &plate, delay, moveTime] {
        tips.setVisible(true);
        plate.run(
            act::sequence({act::delay(delay), act::together({act::moveBy(moveTime, kRise), act::fadeOut(moveTime)})}));
        tips.run(act::sequence({act::delay(delay + moveTime + 0.1f), act::removeSelf()}));
    };
    // Tips that meet take turns, so that no two ever show through each other; one that is still there is not repeated.
    std::erase_if(risingTips, [](const Weak<FadeTips>& each) { return !each; });
    if (std::ranges::any_of(risingTips, [&](const auto& each) { return isInTheWay(each) && textOn(*each) == text; })) {
        tips->setVisible(false);
        tips->run(act::removeSelf());
        return tips;
    }
    if (std::ranges::none_of(risingTips, isInTheWay)) {
        rise();
    } else {
        tips->setVisible(false);
        tips->every("its turn", 0, [&tips = *tips, ahead = risingTips, rise](float) {
            if (std::ranges::any_of(ahead, isInTheWay)) return;
            tips.stopTimer("its turn");
            rise();
        });
    }
    risingTips.emplace_back(tips);
    return tips;
}

Ref<FadeTips> FadeTips::panel(std::string_view text, float fadeIn) {
    auto tips = make<FadeTips>();
    Widget& layout = tips->add(placeLayout(kPanelLayout));
    layout.get<Label>("Label_0").setText(text);
    if (fadeIn > 0) {
        layout.setOpacity(0);
        layout.run(act::fadeIn(fadeIn));
    }
    return tips;
}

void showTip(Node& parent, std::string_view text) {
    parent.add(FadeTips::rising(text), FadeTips::kZ);
}

}  // namespace velmora
