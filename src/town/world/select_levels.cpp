/*
 * Runs the stage panel, from choosing a stage to opening battle preparation. prepare() has to
 * succeed before a panel is made, because showStage() looks up global().stage and uses the record
 * unchecked. From then on update() refreshes the comparison of the played hero with the stage and
 * moves the tutorial's pointer. proceed() either opens battle preparation or first puts up the
 * weakness alert, whose buttons lead to the hero panel or straight on. shown_ turns false as soon
 * as the panel starts to leave, and taps and a pending opening heed it.
 */
#include "town/world/select_levels.h"

#include <fmt/format.h>

#include "data/catalogue/catalogue.h"
#include "data/global.h"
#include "data/progress/tutorial.h"
#include "data/progress/world_progress.h"
#include "data/ui/fade_tips.h"
#include "data/ui/game_ui.h"
#include "data/ui/goods_icon.h"
#include "data/ui/tutorial_pointer.h"
#include "engine/core/log.h"
#include "engine/scene/director.h"
#include "inventory/hero/hero_pack.h"
#include "town/common/screen_parts.h"
#include "town/entry/battle_ready.h"
#include "town/entry/stage_preview.h"
#include "town/world/game_shop.h"
#include "town/world/stage_dialogs.h"

namespace velmora {
namespace {

using enum TutorialStep;

constexpr std::string_view kSelector = "Button_0";
constexpr std::string_view kProceed = "Button_1";
constexpr std::string_view kHeroSwitch = "Button_2";
constexpr int kMenuTag = 1;
constexpr int kAlertTag = 100;
constexpr int kHeroPanelTag = 102;
constexpr std::size_t kRewardSlots = 3;
constexpr float kDrop = 330;
constexpr float kSlideSeconds = 0.4f;

/// The steps at which the tutorial wants the player to go on to battle preparation.
constexpr std::initializer_list<TutorialStep> kProceedSteps{ConfirmFirstStage, ReturnToSecondStage, PartnerJoins};

}  // namespace

bool SelectLevels::prepare(const StageId& stage) {
    // The catalogue is asked first, so no run is prepared for a stage without a record.
    if (catalogue<WorldMapBase>().find(stage) && global().prepareRun(RunKind::Campaign, stage)) return true;
    logError("The catalogues lack stage {}-{} in difficulty {}", stage.area, stage.stage,
             static_cast<int>(stage.difficulty));
    return false;
}

SelectLevels::SelectLevels() : Window("u04_1.json", {.placement = Placement::BottomLeft}) {
    setName("StagePanel");
    centreAcross(layout());
    const float height = StagePreview::kHeight * global().uiScale;
    add(make<Panel>(Size{windowSize().width, height}), -1).setTouchable(true);
    add(makeScreenFrame(height));
    bind(kSelector, [this] { levelsMenuOut(); }, {.afterAnimation = true});
    bind(kProceed, [this] { proceed(); });
    bind(kHeroSwitch, [this] { switchHero(); });
    showStage();

    setCascading(true);
    setOpacity(0);
    setY(-kDrop);
    run(act::fadeIn(kSlideSeconds));
    // Rises from 330 below to 20 above its place, dips to 12 below and settles; 0.2 + 0.1 + 0.1
    // seconds match the fade-in's 0.4.
    run(act::sequence({act::moveTo(0.2f, {0, 20}), act::moveTo(0.1f, {0, -12}), act::moveTo(0.1f, {})}));
    setUpdating(true);
}

void SelectLevels::buttonOut() {
    // Only the first call starts the slide, so a second one cannot restart it while the panel is
    // leaving.
    if (!std::exchange(shown_, false)) return;
    stopActions();
    // Moves by an offset, since the slide-in may have been cut short anywhere.
    run(act::sequence(
        {act::together({act::fadeOut(kSlideSeconds), act::moveBy(kSlideSeconds, {0, -kDrop})}), act::removeSelf()}));
}

std::string_view SelectLevels::getMapName() const {
    return stage_->name;
}

// Any positive y counts as the heading; sink() passes 0 and so brings the proceed button and the
// figures back.
void SelectLevels::rise(float y) {
    const bool heading = y > 0;
    setY(y);
    show(kProceed, !heading);
    show(kHeroSwitch, heading && hasPartner());
    for (std::string_view figure : {"tuijian", "dangqian", "tuijianlv", "dangqianlv"}) show(figure, !heading);
}

// The checks narrow down: at some tutorial steps nothing reacts, at others only the proceed
// button, at SwitchHero only the hero switch, and otherwise everything.
bool SelectLevels::admits(const Widget& button) {
    if (!shown_ || tutorialAt({StartFirstStage, LowPowerAlert, StartSecondStage, StartThirdStage})) return false;
    if (tutorialAt({ConfirmFirstStage, ConfirmSecondStage, UpgradeSkill, PartnerJoins}))
        return button.name() == kProceed;
    return !tutorialAt(SwitchHero) || button.name() == kHeroSwitch;
}

void SelectLevels::update(float) {
    updataZhanliUI();
    updatePointer();
}

void SelectLevels::showStage() {
    stage_ = catalogue<WorldMapBase>().find(global().stage);
    setText("Label_0", stage_->name);
    setNumber("atlasLabel_0", stage_->level);
    setNumber("tuijiandengji", stage_->level);
    setNumber("tuijianzhanli", stage_->capacity);
    for (Difficulty each : kDifficulties) show(fmt::format("image_{}", indexOf(each)), each == stage_->id.difficulty);

    // showStage() runs again after a change of difficulty, so the old icons have to go first.
    for (std::size_t slot = 0; slot < kRewardSlots; ++slot) get(fmt::format("image_{}", 4 + slot)).removeAllChildren();
    std::size_t index = 0;
    for (const GoodsAmount& reward : stage_->rewardArray) {
        // Rewards past the third share the last slot: indexes 0 to 4 go to image_4, image_5,
        // image_6, image_6 and image_6. The index advances before the check below, so goods that
        // are not found still use up a place.
        Node& slot = get(fmt::format("image_{}", 4 + std::min(index++, kRewardSlots - 1)));
        if (!findGoods(reward.type, reward.id)) continue;
        Node& icon = slot.add(makeGoodsIcon(reward.type, reward.id));
        icon.setPosition(slot.size().center());
        icon.setScale(1.5f);
    }

    if (preview_) preview_->removeFromParent();
    preview_ = &layout().add(make<StagePreview>(tutorialStep() >= PartnerJoins), -1);
    updataZhanliUI();
}

bool SelectLevels::isLevelShort() const {
    // Equal levels suffice: only a hero below the stage's level is short.
    return global().playedProperty().getCurrentLevel() < stage_->level;
}

bool SelectLevels::isPowerShort() const {
    return global().playedProperty().getCapacity() < stage_->capacity;
}

void SelectLevels::updataZhanliUI() {
    setNumber("dangqiandengji", global().playedProperty().getCurrentLevel());
    setNumber("dangqianzhanli", global().playedProperty().getCapacity());
    const bool level = isLevelShort();
    const bool power = isPowerShort();
    show("buzu", level || power);
    // Short of power alone gives u0502.png, of level alone u0535.png, of both u0536.png; with
    // neither, the image is hidden.
    setImage("buzu", !level ? "u0502.png" : power ? "u0536.png" : "u0535.png");
}

void SelectLevels::levelsMenuOut() {
    if (child(kMenuTag)) return;
    add(make<DifficultyMenu>([this](Difficulty difficulty) { chooseDifficulty(difficulty); }), kMenuTag, kMenuTag);
}

void SelectLevels::chooseDifficulty(Difficulty difficulty) {
    const StageId stage{stage_->id.area, stage_->id.stage, difficulty};
    if (!world_progress::isOpen(stage)) return showTip(gameUI(), lockedDifficultyTip(difficulty));
    // Comes before the difficulty is stored, so on a refusal neither setDifficulty() nor
    // showStage() runs.
    if (!prepare(stage)) return;
    world_progress::setDifficulty(difficulty);
    showStage();
}

void SelectLevels::switchHero() {
    advanceTutorialFrom({SwitchHero});
    preview_->changeCurrentHero();
}

void SelectLevels::proceed() {
    // A missing level is overlooked while the difficulty menu is open; missing power never is.
    const bool tooWeak = isPowerShort() || (isLevelShort() && !child(kMenuTag));
    // The || binds tighter than the ?:, so advancing from ConfirmSecondStage brings up the alert
    // even for a strong hero.
    advanceTutorialFrom({ConfirmSecondStage}) || tooWeak ? addAlertUpZhanli() : openBattleReady();
}

void SelectLevels::addAlertUpZhanli() {
    if (child(kAlertTag)) return;
    add(make<WeaknessAlert>([this] { strengthen(); }, [this] { openBattleReady(); }), kAlertTag, kAlertTag);
}

void SelectLevels::strengthen() {
    advanceTutorialFrom({LowPowerAlert});
    if (!child(kHeroPanelTag)) add(make<HeroPack>(), kHeroPanelTag, kHeroPanelTag);
}

void SelectLevels::openBattleReady() {
    advanceTutorialFrom(kProceedSteps);
    removeChild(kMenuTag);
    // The Back key or a second finger can still close the panel while the screen darkens.
    fadeThroughBlack(0.6f, whileAlive(*this, [this] {
                         if (shown_) gameUI().open(UiTag::BattleReady, make<BattleReady>(*this));
                     }));
}

void SelectLevels::updatePointer() {
    Node* alert = child(kAlertTag);
    Node* target = nullptr;
    if (tutorialAt(LowPowerAlert) && alert) target = &alert->get("upgrade");
    // With the alert open, the way on is its continue button, no longer the panel's.
    if (tutorialAt(kProceedSteps) || tutorialAt(ConfirmSecondStage))
        target = alert ? &alert->get("continue") : &get(kProceed);
    const std::string_view tip = tutorialAt(LowPowerAlert) ? "不好啦！你的战力不足哦，快去强化自己吧" : "";
    // There is no target while the hero panel is open, because it lies over the buttons pointed
    // at.
    TutorialPointer::keepOn(*this, child(kHeroPanelTag) ? nullptr : target, {.tip = tip});
}

}  // namespace velmora
