#pragma once

#include <gtest/gtest.h>

#include "data/game_data.h"
#include "data/global.h"
#include "data/goods/owned_goods.h"
#include "data/progress/tutorial.h"
#include "data/progress/world_progress.h"
#include "data/save/data_base.h"
#include "data/ui/game_ui.h"
#include "engine/scene/director.h"
#include "support/test_host.h"

namespace velmora {

/// The real game on the real pack, entered at any step of the tutorial.
class TownTest : public testing::Test {
protected:
    TownTest();

    /// Returns once the menus have come to rest.
    void enterTown(TutorialStep step = TutorialStep::Finished, TownMode mode = TownMode::Return);
    void enterWorldMap(TutorialStep step = TutorialStep::Finished);
    /// Records victories in that difficulty, from its first stage up to `last`.
    static void clearUpTo(const StageId& last);
    static void setBalances(int gold, int diamonds);
    static void makeHeroesStrong();

    /// Taps, and waits for whatever follows.
    void press(std::string_view path, float seconds = 1);
    bool shows(std::string_view path) const { return host.findShown(path) != nullptr; }
    std::string textOf(std::string_view path) const;
    static bool showsText(std::string_view text);
    /// The name of the widget under the tutorial's hand, or "".
    static std::string pointedAt();

    template <class SomeScene>
    bool reaches() {
        return host.waitUntil([] { return dynamic_cast<SomeScene*>(director().scene()) != nullptr; });
    }

    TestHost host;
};

}  // namespace velmora
