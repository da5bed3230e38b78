/*
 * Holds the sliding motion shared by the hero panel's pages, the attributes and card pages, and
 * the star marks that page and panel both use. The panel adds a page, calls slideIn and then
 * refresh, which reads the current hero afresh. slideOut ends in close, so a page is not reused
 * after it.
 */
#include "inventory/hero/hero_view.h"

#include <fmt/format.h>

#include "inventory/common/goods_sheet.h"

namespace velmora {
namespace {

constexpr float kSlideSeconds = 0.2f;
constexpr Vec2 kSlide{200, 0};
constexpr float kAwayScale = 0.8f;

constexpr int kFirstCardStar = 7;
constexpr float kCardSparkleScale = 1.8f;

struct AttributeRow {
    std::string_view label;
    int HeroStats::*value;
    std::string_view unit;
};

// label_14 is missing because refresh picks its value by hero. Rows without a unit print the bare
// number.
constexpr auto kAttributeRows = std::to_array<AttributeRow>({
    {"label_2", &HeroStats::maxHp},
    {"label_4", &HeroStats::maxMp},
    {"label_6", &HeroStats::pow},
    {"label_8", &HeroStats::dex},
    {"label_10", &HeroStats::wis},
    {"label_12", &HeroStats::luk},
    {"label_16", &HeroStats::crit, "%"},
    {"label_18", &HeroStats::critAdd, "%"},
    {"label_20", &HeroStats::ignore, "%"},
    {"label_22", &HeroStats::armor, "%"},
    {"label_24", &HeroStats::def},
    {"label_26", &HeroStats::mDef},
    {"label_28", &HeroStats::hit},
    {"label_30", &HeroStats::mHit},
    {"label_32", &HeroStats::avd},
    {"label_34", &HeroStats::mAvd},
});

}  // namespace

void HeroView::slideIn() {
    // The page jumps 200 to the right and then slides back by the same amount, ending where the
    // layout put it. Scales are multiplied by uiScale: at 1.5 it grows from 1.2 to 1.5.
    layout().moveBy(kSlide);
    layout().setScale(kAwayScale * global().uiScale);
    layout().setOpacity(0);
    layout().run(act::together({act::moveBy(kSlideSeconds, -kSlide), act::scaleTo(kSlideSeconds, global().uiScale),
                                act::fadeIn(kSlideSeconds)}));
}

void HeroView::slideOut() {
    layout().run(
        act::together({act::moveBy(kSlideSeconds, kSlide), act::scaleTo(kSlideSeconds, kAwayScale * global().uiScale),
                       act::fadeOut(kSlideSeconds)}));
    // Waits as long as the slide takes, since closing at once would cut it off.
    after("leave", kSlideSeconds, [this] { close(); });
}

AttributesView::AttributesView() : HeroView("u17_3.json") {
    setName("Attributes");
    get<ScrollView>("ScrollView_0").onEdge([this](ScrollEdge edge) { showArrow(edge); });
    // Sets the arrows for the starting position, before any scrolling has reported an edge.
    showArrow(ScrollEdge::Start);
}

void AttributesView::showArrow(ScrollEdge reached) {
    show("image_9", reached == ScrollEdge::Start);
    show("image_10", reached == ScrollEdge::End);
}

void AttributesView::refresh() {
    const Property& hero = panelHero();
    setText("label_0", hero.record().disc);
    // The warrior shows the physical attack value, any other hero the magic one.
    setNumber("label_14", hero.id() == HeroId::Warrior ? hero.stats().atk : hero.stats().mAtk);
    for (const AttributeRow& row : kAttributeRows)
        setText(row.label, fmt::format("{}{}", hero.stats().*row.value, row.unit));
}

CardsView::CardsView() : HeroView("u17_2.json") {
    setName("Cards");
}

void CardsView::refresh() {
    for (HeroId hero : kHeroIds) show(numbered("Image", indexOf(hero)), hero == global().panelHero);
    setNumber("atlasLabel_0", panelHero().getCapacity());
    showStars(*this, kFirstCardStar);
}

void CardsView::celebrateStar() {
    sparkleOn(newestStar(*this, kFirstCardStar), kCardSparkleScale);
}

void showStars(Node& sheet, int firstMark) {
    // The first star has no mark, so star 2 uses firstMark itself. At level 3 with firstMark 8,
    // image_8 and image_9 are lit and the later ones hidden.
    for (int star = 2; star <= kMaxStarLevel; ++star) {
        sheet.get(numbered("image", firstMark + star - 2)).setVisible(star <= panelHero().getCurrentStarLevel());
    }
}

Node& newestStar(Node& sheet, int firstMark) {
    // Needs a level of at least 2; level 1 would give the number before the first mark.
    return sheet.get(numbered("image", firstMark + panelHero().getCurrentStarLevel() - 2));
}

}  // namespace velmora
