/*
 * Lists the panel hero's skills in pages, with a row and a raising button for each, and describes
 * the selected one below. Widget names are computed from the skill's index, so the helpers at the
 * top must match the layout's numbering. Taps and page turns change the selection and redraw;
 * raising a skill calls back to the panel, whose refresh comes round to this page again.
 */
#include "inventory/hero/skills_view.h"

#include <fmt/format.h>

#include "data/game_data.h"
#include "data/progress/tutorial.h"
#include "inventory/common/dialogs.h"
#include "inventory/common/goods_sheet.h"
#include "inventory/hero/hero_shop.h"
#include "inventory/rules/growth.h"

namespace velmora {
namespace {

// Assumes that the skills fill whole pages, as a remainder would be cut off.
constexpr int kPageCount = kSkillCount / SkillsView::kSkillsPerPage;
constexpr int kFirstPageDot = 9;
constexpr std::string_view kPoints = "atlasLabel_0";

// The layout numbers its widgets straight through, row after row.
enum class RowImage { Highlight = 0, Icon = 2, LevelPlate, MaxSign, Coin, Diamond, Count };
enum class RowLabel { Name, Unlock, Price, Count };

std::string nameOf(int skill, RowImage image) {
    return numbered("subimage", skill * indexOf(RowImage::Count) + indexOf(image));
}

std::string nameOf(int skill, RowLabel label) {
    return numbered("sublabel", skill * indexOf(RowLabel::Count) + indexOf(label));
}

/// Each page has its three rows' buttons, and then their three raising buttons.
int rowButtonOf(int skill) {
    // The division drops the remainder, giving the first skill of the page. With three to a page,
    // skill 4 gets 4 + 3 = 7, and its raising button is number 10.
    return skill + skill / SkillsView::kSkillsPerPage * SkillsView::kSkillsPerPage;
}

Skill& skillAt(int index) {
    return gameData().skills(global().panelHero).at(index);
}

std::string describeNextLevel(const Skill& skill) {
    if (!isUnlocked(skill, panelHero())) return "技能未解锁";
    // The maximum is checked first, so no description is requested for a level beyond it.
    return skill.getIsLvMax() ? "技能等级已升到最大" : skill.getDisc(skill.getLv() + 1);
}

}  // namespace

SkillsView::SkillsView(std::function<void()> onChanged)
    : HeroView("u17_4.json"), onChanged_(std::move(onChanged)), hero_(global().panelHero) {
    setName("Skills");
    for (int skill = 0; skill < kSkillCount; ++skill) {
        bind(numbered("subButton", rowButtonOf(skill)), [this, skill] { select(skill); }, {.animated = false});
        bind(raiseButton(skill), [this, skill] { raise(skill); });
    }
    pages().onTurn([this](int page) { turnTo(page); });
    turnTo(0);
}

Widget& SkillsView::raiseButton(int skill) {
    return get<Widget>(numbered("subButton", rowButtonOf(skill) + kSkillsPerPage));
}

bool SkillsView::admits(const Widget& button) {
    // HeroPack::tutorialButton points at this same button, so the two must stay in step.
    return !tutorialAt(TutorialStep::UpgradeSkill) || &button == &raiseButton(0);
}

void SkillsView::refresh() {
    if (std::exchange(hero_, global().panelHero) != hero_) selected_.reset();
    for (int skill = 0; skill < kSkillCount; ++skill) showSkill(skill);
    setNumber(kPoints, panelHero().getCurrentSkillPoints());
    showDescription();
    // The button that the tutorial points at must not be dragged away.
    pages().setTouchable(!tutorialAt(TutorialStep::UpgradeSkill));
}

void SkillsView::showSkill(int index) {
    const Skill& skill = skillAt(index);
    const bool unlocked = isUnlocked(skill, panelHero());
    // A locked skill never counts as full, so it keeps its level plate.
    const bool full = unlocked && skill.getIsLvMax();

    setImage(nameOf(index, RowImage::Icon), skill.record().iconId);
    get(nameOf(index, RowImage::Icon)).setColor(unlocked ? kWhite : kGreyedOut);
    setText(nameOf(index, RowLabel::Name), skill.record().name);
    setText(numbered("subatlasLabel", index), fmt::format("{:02}", skill.getLv()));
    setText(nameOf(index, RowLabel::Unlock), fmt::format("{}级解锁", skill.record().useLevel));
    showPrice(get<Label>(nameOf(index, RowLabel::Price)), get(nameOf(index, RowImage::Coin)),
              get(nameOf(index, RowImage::Diamond)), skillPrice(skill));

    // An empty selection equals no index, so no row is highlighted then.
    show(nameOf(index, RowImage::Highlight), index == selected_);
    show(nameOf(index, RowLabel::Unlock), !unlocked);
    show(nameOf(index, RowImage::LevelPlate), !full);
    show(nameOf(index, RowImage::MaxSign), full);
    raiseButton(index).setVisible(unlocked && !full);
}

void SkillsView::showDescription() {
    show("description", selected_.has_value());
    show("hint", !selected_);
    // Returning here keeps the empty selection from being dereferenced below.
    if (!selected_) return;
    const Skill& skill = skillAt(*selected_);
    setText("label_0", skill.getDisc(skill.getLv()));
    setText("label_1", describeNextLevel(skill));
}

void SkillsView::select(std::optional<int> skill) {
    selected_ = skill;
    refresh();
}

void SkillsView::turnTo(int page) {
    for (int dot = 0; dot < kPageCount; ++dot) show(numbered("image", kFirstPageDot + dot), dot == page);
    // Stays set once the player has gone past the first page, even after turning back.
    turned_ |= page > 0;
    // A real change of page drops the selection, whose row would be out of sight.
    if (std::exchange(page_, page) != page) select(std::nullopt);
}

void SkillsView::raise(int index) {
    // The lesson moves on with the tap itself, so a lack of points or money cannot hold it up.
    advanceTutorialFrom({TutorialStep::UpgradeSkill});
    Skill& skill = skillAt(index);
    if (panelHero().getCurrentSkillPoints() < 1) {
        get("points").run(act::sequence({act::scaleTo(0.1f, 1.5f), act::scaleTo(0.1f, 0.8f), act::scaleTo(0.1f, 1)}));
        offerSkillPoints(*parent(), onChanged_);
    } else if (!offerExchangeIfShort(skillPrice(skill)) && raiseSkill(skill, panelHero())) {
        sparkleOn(get(nameOf(index, RowImage::Icon)));
    }
    // Set directly and not through select, because the callback redraws the page anyway. Both
    // lines run even when nothing was raised, so the tapped skill is described in any case.
    selected_ = index;
    onChanged_();
}

}  // namespace velmora
