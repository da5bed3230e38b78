/*
 * Runs the hero panel: a dressed preview and slot buttons on one side, and one exchangeable page
 * on the other. Actions that change the hero end in refresh, which redraws the figures, the
 * equipment and the current page; dialogs and child views reach it through refresher. The preview
 * and the page must exist before the first refresh. The tutorial runs through the same buttons:
 * admits limits which ones respond, and update keeps the pointer on the wanted one.
 */
#include "inventory/hero/hero_pack.h"

#include <fmt/format.h>

#include "data/goods/owned_goods.h"
#include "data/progress/tutorial.h"
#include "data/save/save_batch.h"
#include "data/ui/fade_tips.h"
#include "data/ui/goods_icon.h"
#include "data/ui/outfit.h"
#include "data/ui/tutorial_pointer.h"
#include "engine/skeleton/armature.h"
#include "inventory/common/dialogs.h"
#include "inventory/common/goods_sheet.h"
#include "inventory/hero/equip_list.h"
#include "inventory/hero/hero_shop.h"
#include "inventory/hero/skills_view.h"
#include "inventory/rules/growth.h"
#include "town/common/red_dots.h"

namespace velmora {
namespace {

using enum TutorialStep;

constexpr std::string_view kClose = "Button_0";
constexpr std::string_view kWearBest = "Button_1";
constexpr std::string_view kBuyBadges = "Button_2";
constexpr std::string_view kStarUp = "Button_3";
constexpr std::string_view kSwitchHero = "Button_7";
constexpr std::size_t kFirstSlotButton = 8;
constexpr int kFirstStar = 8;

struct TabWidgets {
    std::string_view button, highlight;
};

// Indexed by Tab, so the order must match that enum.
constexpr std::array<TabWidgets, 3> kTabs{{{"Button_4", "Image_1"}, {"Button_5", "Image_2"}, {"Button_6", "Image_3"}}};

constexpr int kViewZ = 1;
// The equipment list lies above the page.
constexpr int kListZ = 2;

std::string slotButton(Slot slot) {
    // Slot index 2, for example, gives Button_10.
    return numbered("Button", kFirstSlotButton + indexOf(slot));
}

float percentOf(int part, int whole) {
    // 5 of 20 gives 25, and 30 of 20 stops at 100. A whole of 0 also gives 100: the quotient is
    // infinite or NaN, and std::min returns its first argument when the comparison fails. Swapping
    // the arguments would let NaN through.
    return 100 * std::min(1.0f, static_cast<float>(part) / static_cast<float>(whole));
}

}  // namespace

HeroPack::HeroPack() : Window("u17_1.json", kMainWindow) {
    setName("HeroPanel");
    global().updateHeroProperties();

    bind(kClose, [this] { leave(); }, {.afterAnimation = true});
    bind(kWearBest, [this] {
        wearBest(panelHero());
        refresh();
    });
    bind(kBuyBadges, [this] { offerBadges(*this, refresher()); });
    bind(kStarUp, [this] { raiseStar(); });
    bind(kSwitchHero, [this] { changeCurrentHero(); }, {.animated = false});
    for (Tab tab : {Tab::Attributes, Tab::Cards, Tab::Skills}) {
        bind(kTabs[indexOf(tab)].button, [this, tab] { showTab(tab); }, {.afterAnimation = true});
    }
    for (Slot slot : kSlots) bind(slotButton(slot), [this, slot] { addEquipList(slot); }, {.animated = false});

    // The preview has to come first, because showTab ends in refresh, which dresses it.
    showPreview("0_stand");
    // Two lessons take place on the skills page, and tutorialButton dereferences that page during
    // them, so the panel must open there.
    showTab(tutorialAt({UpgradeSkill, TurnSkillPage}) ? Tab::Skills : Tab::Cards);
    setUpdating(true);
}

void HeroPack::refresh() {
    updateHeroView();
    updateHeroEquip();
    view_->refresh();
}

std::function<void()> HeroPack::refresher() {
    // Dialogs may still hold this callback when the panel is gone, hence the tie to its lifetime.
    return whileAlive(*this, [this] { refresh(); });
}

void HeroPack::updateHeroView() {
    const Property& hero = panelHero();
    setText("textField_0", hero.record().name);
    setNumber("atlasLabel_0", hero.getCurrentLevel());
    setNumber("atlasLabel_1", hero.getCapacity());
    setText("textField_1", fmt::format("{}/{}", hero.getCurrentExp(), hero.getUpgradeExp()));
    get<ProgressBar>("experience").setPercent(percentOf(hero.getCurrentExp(), hero.getUpgradeExp()));
    showStars(layout(), kFirstStar);

    const int badges = ownedGoods().itemCount(kBadgeId);
    setNumber("AtlasLabel_0", badges);
    setNumber("AtlasLabel_1", hero.getCurrentUpgradeBadge());
    // The label shows the true number of badges, while the bar stops at full.
    get<ProgressBar>("image_28").setPercent(percentOf(badges, hero.getCurrentUpgradeBadge()));
    setText("starUpCaption", hero.getCurrentStarLevel() < kMaxStarLevel ? "升星" : "突破");

    show("Image_47", getIsDisPlayRedDot(RedDot::StarUp));
    show("Image_60", getIsDisPlayRedDot(RedDot::SkillPoints));
}

void HeroPack::updateHeroEquip() {
    for (Slot slot : kSlots) {
        const std::optional<Belonging> worn = wornIn(panelHero(), slot);
        ImageView& frame = get(slotButton(slot)).get<ImageView>("frame");
        // An empty slot only hides its frame; the icon is set again when something is worn.
        frame.setVisible(worn.has_value());
        if (worn) showGoods(frame, worn->type, worn->id);
    }
    dressHero(*preview_, global().panelHero, Outfit::wornBy(global().panelHero));
}

void HeroPack::showPreview(std::string_view movement) {
    Node& pedestal = get("pedestal");
    pedestal.removeAllChildren();
    // The new figure is undressed until updateHeroEquip runs, so a refresh has to follow.
    preview_ = &pedestal.add(make<Armature>(panelHero().record().jason, movement));
}

void HeroPack::showTab(Tab tab) {
    if (tab == Tab::Skills) advanceTutorialFrom({OpenSkills});
    for (std::size_t each = 0; each < kTabs.size(); ++each) {
        // The current tab's button is locked, so a page cannot be opened over itself.
        get<Widget>(kTabs[each].button).setTouchable(each != indexOf(tab));
        show(kTabs[each].highlight, each == indexOf(tab));
    }
    // The old page closes itself after its slide, so both exist for a moment. view_ moves to the
    // new one at once, and refresh fills that.
    if (view_) view_->slideOut();
    view_ = &add(makeView(tab), kViewZ);
    view_->slideIn();
    refresh();
}

Ref<HeroView> HeroPack::makeView(Tab tab) {
    if (tab == Tab::Attributes) return make<AttributesView>();
    if (tab == Tab::Cards) return make<CardsView>();
    // Only the skills page changes the hero, so only it needs the callback.
    return make<SkillsView>(refresher());
}

SkillsView* HeroPack::skillsView() const {
    // Null while another tab is open.
    return dynamic_cast<SkillsView*>(view_.get());
}

void HeroPack::leave() {
    advanceTutorialFrom({TurnSkillPage});
    close();
}

// The lesson starts again, as after a relaunch: left half-way, it would hold up all that follow. The panel may also go
// with its scene, without being closed.
void HeroPack::onExit() {
    Window::onExit();
    if (tutorialAt({PickWeaponSlot, Strengthen})) setTutorialStep(OpenMenuForHero);
}

void HeroPack::changeCurrentHero() {
    global().panelHero = otherHero(global().panelHero);
    // The figure must be replaced before refresh, or the new hero's outfit would go onto the old
    // figure.
    showPreview("1_move");
    refresh();
}

void HeroPack::addEquipList(Slot slot) {
    // The weak pointer empties when the list is gone, so one list at a time can be open.
    if (equipList_) return;
    advanceTutorialFrom({PickWeaponSlot});
    equipList_ = &add(make<EquipList>(slot, refresher()), kListZ);
    // For the weapon slot, no strengthen button means an empty list. The lesson is then skipped,
    // as the player could not finish it.
    const bool hasNothingToStrengthen = slot == Slot::Weapon && !equipList_->strengthenButton();
    if (tutorialAt(Strengthen) && hasNothingToStrengthen) saveTutorialStep(ClearFourthStage);
}

void HeroPack::raiseStar() {
    // Lives to the end of the function, so it spans both the tutorial step and the star itself.
    const SaveBatch batch;
    // With the badges spent, a relaunch could not repeat this lesson: it resumes after the panel.
    if (tutorialAt(RaiseStar)) saveTutorialStep(OpenSkills, ReturnToSecondStage);
    if (!starUp(panelHero())) return offerBadges(*this, refresher());

    refresh();
    if (panelHero().isMaxStarLevel()) return showTip(*this, "突破成功！~力量+20，敏捷+20，智慧+20，幸运+20");
    // Comes after the star has been raised, since newestStar reads the current level.
    sparkleOn(newestStar(layout(), kFirstStar));
    if (auto* cards = dynamic_cast<CardsView*>(view_.get())) cards->celebrateStar();
}

bool HeroPack::admits(const Widget& button) {
    TutorialPointer::removeTip(*this);
    // The Strengthen step is not among these, so the pointer shows there but other buttons keep
    // working.
    return !tutorialAt({RaiseStar, OpenSkills, UpgradeSkill, TurnSkillPage, PickWeaponSlot}) ||
           &button == tutorialButton();
}

Widget* HeroPack::tutorialButton() {
    switch (tutorialStep()) {
        case RaiseStar: return &get<Widget>(kStarUp);
        case OpenSkills: return &get<Widget>(kTabs[indexOf(Tab::Skills)].button);
        case UpgradeSkill: return &skillsView()->raiseButton(0);
        // Points at the pages until the player has turned one, then at the close button that ends
        // the lesson.
        case TurnSkillPage: return skillsView()->hasTurned() ? &get<Widget>(kClose) : &skillsView()->pages();
        case Strengthen:
            // With the list open, the target is its button, which may be null; otherwise the
            // weapon slot is next.
            if (equipList_) return equipList_->strengthenButton();
            [[fallthrough]];
        case PickWeaponSlot: return &get<Widget>(slotButton(Slot::Weapon));
        default: return nullptr;
    }
}

void HeroPack::updatePointer() {
    // Looked up on every update, because the target changes as lists open and pages turn.
    Widget* target = tutorialButton();
    PointerOptions options;
    if (tutorialAt(RaiseStar)) options.tip = "升星可以获得更高的属性成长，法力值上限也会增加";
    if (tutorialAt(OpenSkills)) options.tip = "技能等级越高，造成的伤害以及提升的属性也越高";
    if (tutorialAt(UpgradeSkill)) options.dim = 0;
    // Casting a null target gives null, so this is skipped when there is nothing to point at. A
    // match replaces all the options set above.
    if (dynamic_cast<PageView*>(target))
        options = {.tip = "向左滑动，可以查看更多技能", .dim = 0, .movement = "drag-l"};
    TutorialPointer::keepOn(*this, target, options);
}

}  // namespace velmora
