#include "town/entry/mode_entry.h"

#include <fmt/format.h>

#include "data/progress/tutorial.h"
#include "data/ui/tutorial_pointer.h"
#include "engine/core/random.h"
#include "engine/scene/director.h"
#include "town/common/screen_parts.h"
#include "town/entry/world_map_challenge_scene.h"

namespace velmora {

/// What tells the two modes' dialogs apart.
struct ModeTerms {
    std::string_view heading;
    TutorialStep openStep;
    TutorialStep rulesStep;
    TutorialStep startStep;
    TutorialStep nextStep;
    bool holdsToTutorial;
    std::array<std::pair<std::string_view, std::string_view>, 5> rules;
};

namespace {

constexpr ModeTerms kChallenge{"image_3",
                               TutorialStep::OpenChallenge,
                               TutorialStep::CloseChallengeRules,
                               TutorialStep::StartChallenge,
                               TutorialStep::Finished,
                               false,
                               {{{"label_0_0", "    挑战模式中，会连续出现数个BOSS，成功"},
                                 {"Label_1_3", "击败所有BOSS即可获得胜利。"},
                                 {"label_0_1", "    战斗中将会统计玩家的战斗时间，战斗时间"},
                                 {"Label_0_3", "越短，胜利后获得星级评价越高。"},
                                 {"label_0_2", "挑战模式中可以获得大量经验值奖励。      "}}}};
constexpr ModeTerms kMining{"image_4",
                            TutorialStep::OpenMining,
                            TutorialStep::CloseMiningRules,
                            TutorialStep::StartMining,
                            TutorialStep::ClearDesertFirstStage,
                            true,
                            {{{"label_1_0", "    挖矿模式中，会出现6块矿石，同时出现的 "},
                              {"Label_1_3", "矿洞老鼠会抢夺矿石。"},
                              {"label_1_1", "    请在矿洞老鼠挖走矿石之前先挖走矿石吧。"},
                              {"label_1_2", "    如果不慎被抢走了矿石，在老鼠跑出屏幕前"},
                              {"Label_1_4", "打败它们可以抢回矿石。"}}}};

constexpr int kRulesTag = 9;
constexpr std::string_view kStart = "Button_0";
const ButtonOptions kSilent{.click = ClickSound::Never};

}  // namespace

ModeEntry::ModeEntry(BattleType mode)
    : Window("u28_1.json", {.dim = 100, .modal = true}),
      mode_(mode),
      terms_(mode == BattleType::Mining ? kMining : kChallenge) {
    setName("ModeEntry");
    for (const ModeTerms* terms : {&kChallenge, &kMining}) show(terms->heading, terms == &terms_);
    bind(
        kStart, [this] { start(); }, kSilent)
        .setName("start");
    for (Difficulty each : kDifficulties)
        bind(
            fmt::format("Button_{}", static_cast<int>(each)), [this, each] { choose(each); }, kSilent);
    bind(
        "Button_4", [this] { addDesc(); }, kSilent);
    bind(
        addBackBar(*this), [this] { popClose(); }, kSilent);
    if (tutorialAt(terms_.rulesStep)) addDesc();
    if (tutorialAt(terms_.startStep)) TutorialPointer::show(*this, get("start"), {.dim = 0});
}

bool ModeEntry::admits(const Widget& button) {
    if (!terms_.holdsToTutorial) return true;
    if (tutorialAt(terms_.rulesStep)) return button.name() == "button_0";
    return !tutorialAt(terms_.startStep) || button.name() == "start";
}

// A second finger can take the town away, and the dialog with it, in the middle of a lesson that holds every other
// button: it starts again, as after a relaunch.
void ModeEntry::onExit() {
    Window::onExit();
    if (terms_.holdsToTutorial && tutorialAt({terms_.rulesStep, terms_.startStep})) setTutorialStep(terms_.openStep);
}

void ModeEntry::choose(Difficulty difficulty) {
    difficulty_ = difficulty;
    for (Difficulty each : kDifficulties) show(fmt::format("Image_{}", static_cast<int>(each)), each == difficulty);
}

void ModeEntry::addDesc() {
    if (child(kRulesTag)) return;
    Node& rules = add(placeLayout("u100_1.json"), 0, kRulesTag);
    rules.setName("MessageBox");
    for (const auto& [label, line] : terms_.rules) rules.get<Label>(label).setText(line);
    const auto dismiss = [this] {
        removeChild(kRulesTag);
        if (advanceTutorialFrom({terms_.rulesStep})) TutorialPointer::show(*this, get("start"), {.dim = 0});
    };
    Widget& button = bind(rules.get<Widget>("button_0"), dismiss, kSilent);
    if (tutorialAt(terms_.rulesStep)) TutorialPointer::show(*this, button, {.dim = 0});
}

void ModeEntry::start() {
    const Ref<Scene> scene = WorldMapChallengeScene::createScene(mode_, getRandom(1, kAreaCount), difficulty_);
    if (!scene) return;
    if (tutorialAt(terms_.startStep)) saveTutorialStep(terms_.nextStep);
    director().replaceScene(scene, 0.1f);
}

}  // namespace velmora
