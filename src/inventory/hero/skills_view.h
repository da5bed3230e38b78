#pragma once

#include <functional>
#include <optional>

#include "inventory/hero/hero_view.h"

namespace velmora {

/// The hero's twelve skills on four pages, each with the button that raises it.
class SkillsView : public HeroView {
public:
    static constexpr int kSkillsPerPage = 3;

    /// `onChanged` follows whatever changes the hero, and must refresh this view too.
    explicit SkillsView(std::function<void()> onChanged);

    void refresh() override;

    PageView& pages() { return get<PageView>("PagetView_0"); }
    /// Skills count from 0.
    Widget& raiseButton(int skill);
    /// Whether the player has ever turned past the first page.
    bool hasTurned() const { return turned_; }

protected:
    bool admits(const Widget& button) override;

private:
    void showSkill(int index);
    void showDescription();
    void select(std::optional<int> skill);
    void turnTo(int page);
    void raise(int index);

    std::function<void()> onChanged_;
    HeroId hero_;
    std::optional<int> selected_;
    int page_ = 0;
    bool turned_ = false;
};

}  // namespace velmora
