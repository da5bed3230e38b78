#pragma once

#include "data/types.h"
#include "data/ui/window.h"

namespace velmora {

/// The lower part of the last screen before a battle: the six pre-battle items, and the ways on and back.
class ItemShelf : public Window {
public:
    ItemShelf(std::string_view layoutFile, std::string_view title);

    /// Up to the preview that heads the screen.
    static float height();

protected:
    static constexpr std::string_view kStart = "Button_1";
    static constexpr std::string_view kBack = "Button_2";

    /// Only the first of these two is ever called.
    virtual void start() = 0;
    virtual void goBack() = 0;

    bool admits(const Widget&) override { return !decided_; }

private:
    void useItem(BattleItem item);
    void offer(BattleItem item);
    void showItem(BattleItem item);

    bool decided_ = false;
};

}  // namespace velmora
