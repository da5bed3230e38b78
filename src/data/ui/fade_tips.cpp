#include "data/ui/fade_tips.h"

#include "data/ui/window.h"
#include "engine/scene/director.h"

namespace velmora {
namespace {

constexpr TextStyle kTipStyle{.fontSize = 24, .align = Align::Center};
constexpr float kTextMargin = 36;
constexpr Vec2 kRise{0, 100};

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
    plate.run(
        act::sequence({act::delay(delay), act::together({act::moveBy(moveTime, kRise), act::fadeOut(moveTime)})}));
    tips->run(act::sequence({act::delay(delay + moveTime + 0.1f), act::removeSelf()}));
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
