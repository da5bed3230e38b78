/*
 * Puts effects on a bare layer, lets the host run for a while and judges them by what is left
 * among the layer's children. An effect that plays once has to take itself off its parent, while a
 * lasting one stays. The hub test adds a real map and camera, through which a place in the room
 * becomes one on the screen.
 */
#include <gtest/gtest.h>

#include "actors/props/exit.h"
#include "battle/camera.h"
#include "battle/effects/banner.h"
#include "battle/effects/combo_counter.h"
#include "battle/effects/digital_effect.h"
#include "battle/effects/effect.h"
#include "battle/effects/effects_hub.h"
#include "battle/effects/ui_effect.h"
#include "battle/room/game_map.h"
#include "support/test_host.h"

namespace velmora {
namespace {

TEST(Effects, OneShotsRemoveThemselvesAndTheRestStay) {
    TestHost host;
    Node& stage = host.show(make<Layer>());
    // Each kind numbered below TransformGlow is taken for a one-shot, so the place of a new kind
    // in the enum decides whether this loop covers it.
    for (int kind = 0; kind < static_cast<int>(EffectKind::TransformGlow); ++kind) {
        stage.add(make<Effect>(static_cast<EffectKind>(kind)));
    }
    for (auto kind : {UIEffectKind::BigStar, UIEffectKind::SmallStar, UIEffectKind::SkillCutIn}) {
        stage.add(make<UIEffect>(kind));
    }
    for (auto mark : {TouchMark::Release, TouchMark::Trail}) stage.add(make<SlidingEffect>(mark));
    stage.add(DigitalEffect::damage(120, Facing::Left));
    stage.add(DigitalEffect::miss(Facing::Right));

    const std::vector<Ref<Node>> lasting{
        make<Effect>(EffectKind::TransformGlow),     make<UIEffect>(UIEffectKind::SuperAttack),
        make<SlidingEffect>(TouchMark::SwipeCursor), make<SlidingEffect>(TouchMark::PadKnob),
        make<MoveButtonEffect>(ExitType::Room),      make<MoveButtonEffect>(ExitType::LadderUp),
        make<MoveButtonEffect>(ExitType::LadderDown)};
    for (const Ref<Node>& effect : lasting) stage.add(effect);

    host.wait(1);
    EXPECT_EQ(stage.children(), lasting);
}

// A banner that looped, or finished twice, would stall the battle or skip a phase.
TEST(Effects, EveryBannerFinishesOnce) {
    TestHost host;
    Node& stage = host.show(make<Layer>());
    // One count for each banner kind and the last for BossDieEffect. A kind added before
    // HiddenBossOmen needs a longer array, or two effects would share a count.
    std::array<int, 7> finishes{};
    for (std::size_t kind = 0; kind <= indexOf(BannerKind::HiddenBossOmen); ++kind) {
        stage.add(make<Banner>(static_cast<BannerKind>(kind), [&finishes, kind] { ++finishes[kind]; }));
    }
    stage.add(make<BossDieEffect>([&] { ++finishes.back(); }));
    host.wait(5);
    EXPECT_EQ(finishes, (std::array{1, 1, 1, 1, 1, 1, 1}));
    EXPECT_TRUE(stage.children().empty());
}

TEST(Effects, TheSeventhStackedNumberStartsAtTheBottomAgain) {
    const auto heightOf = [](int turn) { return DigitalEffect::damage(1, Facing::Left, turn)->children()[0]->y(); };
    // Turns count from 0: turn 5 is the sixth number, at 80, and turn 6 is the seventh, back at 0.
    EXPECT_EQ(heightOf(5), 80);
    EXPECT_EQ(heightOf(6), 0);
}

TEST(Effects, AQuickHitRestartsTheCombosFlash) {
    TestHost host;
    ComboDigits& digits = host.show(make<Layer>()).add(make<ComboDigits>(1));
    const Node& large = *digits.children().back();
    host.step(4);
    digits.updateComboDigital(2);
    host.step(4);
    // Eight steps after the start but four after the second hit. A flash that was not restarted
    // would be over by now, as the seventh step after the hit shows below.
    EXPECT_TRUE(large.isVisible());
    host.step(3);
    EXPECT_FALSE(large.isVisible());
}

// A combo that ends fades on its own, and the next combo gets a counter of its own at once.
TEST(EffectsHub, ACountsAfreshWhileTheLastComboFadesAndSparksFitASliverOfABody) {
    TestHost host;
    Node& layer = host.show(make<Layer>());
    const Ref<GameMap> map = GameMap::createGameMap("map0102");
    ASSERT_TRUE(map);
    const Camera camera({800, 480}, map->size(), 1);
    EffectsHub effects(layer, *map, camera);
    const auto counters = [&] {
        return std::ranges::count_if(
            layer.children(), [](const Ref<Node>& node) { return dynamic_cast<ComboCounter*>(node.get()) != nullptr; });
    };

    effects.updateTotalCombo();
    effects.updateTotalCombo();
    effects.appendComboDigitalEffectEnd();
    // The count starts again at 1, and for a while two counters are on the layer: the fading one
    // and the new one.
    effects.updateTotalCombo();
    EXPECT_EQ(effects.totalCombo(), 1);
    EXPECT_EQ(counters(), 2);
    host.wait(0.5f);
    EXPECT_EQ(counters(), 1);

    // Half a unit wide and without height, the body leaves no room for scatter, so both effects
    // must stand exactly at its corner.
    effects.appendHitEffect(false, {100, 50, 0.5f, 0});
    int sparks = 0;
    for (const Ref<Node>& node : layer.children()) {
        if (!dynamic_cast<Effect*>(node.get())) continue;
        ++sparks;
        EXPECT_EQ(node->position(), camera.toScreen({100, 50}));
    }
    EXPECT_EQ(sparks, 2) << "a ring and a spark";
}

}  // namespace
}  // namespace velmora
