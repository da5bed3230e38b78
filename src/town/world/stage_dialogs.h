#pragma once

#include "data/types.h"
#include "data/ui/window.h"

namespace velmora {

/// The stage panel's drop-down list of difficulties. It marks the one that `Global` holds.
class DifficultyMenu : public Window {
public:
    explicit DifficultyMenu(const std::function<void(Difficulty)>& choose);

private:
    void setLevels();
};

/// Warns that the hero falls short of what the stage recommends.
class WeaknessAlert : public Window {
public:
    WeaknessAlert(std::function<void()> strengthen, std::function<void()> goOn);

protected:
    bool admits(const Widget& button) override;
};

}  // namespace velmora
