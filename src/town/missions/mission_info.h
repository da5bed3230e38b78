#pragma once

#include "data/progress/mission.h"
#include "data/ui/window.h"

namespace velmora {

/// The missions window: a row for each chain, with its reward and its progress or a button to claim it.
class MissionInfo : public Window {
public:
    MissionInfo();

private:
    void uiIn();
    void fillRow(Node& row, const Mission& mission);
    void claim(const Mission& mission);
    void goToStage(const StageId& stage);

    Ref<Widget> rowTemplate_;
    /// From a claim until the list has been built anew.
    bool stale_ = false;
};

}  // namespace velmora
