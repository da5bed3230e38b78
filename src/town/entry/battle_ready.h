#pragma once

#include "town/entry/item_shelf.h"

namespace velmora {

class SelectLevels;

/// The last screen before a campaign battle. The stage panel rises to head it.
class BattleReady : public ItemShelf {
public:
    explicit BattleReady(SelectLevels& panel);

protected:
    bool admits(const Widget& button) override;
    void update(float dt) override;
    void start() override;
    void goBack() override;

private:
    Ref<SelectLevels> panel_;
};

}  // namespace velmora
