#pragma once

#include <functional>

#include "data/types.h"
#include "data/ui/window.h"

namespace velmora {

class Armature;
class EquipList;
class HeroView;
class SkillsView;
enum class Slot;

/// The hero panel: one hero with all that is worn, beside the attributes, the card or the skills.
/// It works under any parent: the UI root, or the stage panel whose alert led here.
class HeroPack : public Window {
public:
    HeroPack();

protected:
    bool admits(const Widget& button) override;
    void onExit() override;
    void update(float) override { updatePointer(); }

private:
    enum class Tab { Attributes, Cards, Skills };

    void refresh();
    /// `refresh`, for a view or a dialog to call.
    std::function<void()> refresher();
    void updateHeroView();
    void updateHeroEquip();
    void showPreview(std::string_view movement);

    void showTab(Tab tab);
    Ref<HeroView> makeView(Tab tab);
    SkillsView* skillsView() const;

    void leave();
    void changeCurrentHero();
    void addEquipList(Slot slot);
    void raiseStar();

    Widget* tutorialButton();
    void updatePointer();

    Weak<Armature> preview_;
    Weak<HeroView> view_;
    Weak<EquipList> equipList_;
};

}  // namespace velmora
