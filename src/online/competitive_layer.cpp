/*
 * Opens the arena's window and passes button presses to the arena client, which answers through
 * the ArenaView overrides. Pressing start does not begin a run: start() only asks the client, and
 * startGame() is the step that resets the global run state and enters the loading screen. The
 * finished run's figures stay in global().survival until then, where the constructor reads them
 * for the result box and the score upload takes them for its form. The client is told to leave
 * when the window goes back, exits or is destroyed.
 */
#include "online/competitive_layer.h"

#include <fmt/format.h>

#include "data/global.h"
#include "data/progress/tutorial.h"
#include "data/progress/world_progress.h"
#include "data/save/save_batch.h"
#include "data/ui/fade_tips.h"
#include "data/ui/purchase_dialog.h"
#include "data/ui/tutorial_pointer.h"
#include "engine/core/log.h"
#include "engine/scene/director.h"
#include "town/common/npc_hero.h"
#include "town/common/screen_parts.h"
#include "town/entry/loading.h"

namespace velmora {
namespace {

// The dialog tags serve as stacking order too, so a message box at 107 covers the name dialog at
// 105.
constexpr int kNameDialogTag = 105;
constexpr int kBoxTag = 107;
constexpr int kLastPraisedRank = 100;
constexpr int kMedals = 3;
constexpr float kRowHeight = 25;
constexpr int kArenaStageType = 3;
constexpr int kFirstWaveSeconds = 120;
// One above the tips of showMessage(), so the panel of a purchase in progress covers them.
constexpr int kUnderWayTag = PurchaseDialog::kTag + 2;

// Only the row of rank 2 shows image_22, and from rank 4 on no medal shows and label_1 carries the
// number instead. For the first three ranks label_1 stays as the layout has it.
Ref<Widget> makeRow(int rank, const RankEntry& entry) {
    Ref<Widget> row = loadLayout("u29_2.json");
    row->setName(fmt::format("rank_{}", rank));
    for (int medal = 1; medal <= kMedals; ++medal)
        row->get(fmt::format("image_{}", 20 + medal)).setVisible(medal == rank);
    row->get("stripe").setVisible(rank % 2 == 1);
    if (rank > kMedals) row->get<Label>("label_1").setNumber(rank);
    row->get<Label>("label_2").setText(entry.name);
    row->get<Label>("label_3").setNumber(entry.score);
    row->get<Label>("label_4").setText(getLiveTimeStr(entry.liveTime));
    return row;
}

}  // namespace

// Hours do not wrap into days: 90000 seconds give "25:00:00".
std::string getLiveTimeStr(int seconds) {
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

// ArenaView is a base class and so is constructed before client_, which is why the client can be
// handed this window as its view in the initializer list.
CompetitiveLayer::CompetitiveLayer(Visit visit)
    : Window("u29_1.json", {.dim = 100, .modal = true}), client_(make<ArenaClient>(static_cast<ArenaView&>(*this))) {
    setName("Arena");
    // Changes who is played in the global state first, because addHero() draws whoever stands
    // there.
    bind("button_0", [this] {
        global().playedHero = global().partnerHero();
        addHero();
    });
    Widget& startButton = bind("button_1", [this] { start(); });
    bind("button_2", [this] { askForName(); });
    bind(addBackBar(*this), [this] {
        client_->leave();
        global().stage.area = 1;
        // The lesson starts again, as after a relaunch: left half-way, it would keep the challenge mode locked.
        if (tutorialAt(TutorialStep::StartArena)) setTutorialStep(TutorialStep::OpenArena);
        popClose();
    });
    addHero();
    if (tutorialAt(TutorialStep::StartArena)) TutorialPointer::show(*this, startButton, {.dim = 0});
    every("action points", 1, [this](float) { client_->updateAPtime(); });

    // A plain visit asks for the ranking at once; after a run the score is uploaded instead, and
    // no ranking is requested from here.
    if (visit == Visit::Plain) {
        client_->fetchRanking();
    } else {
        const Survival& run = global().survival;
        addBox("u100_1.json", "label_0",
               fmt::format("你在上一次竞技场中获得了{}分数，存活时间为{}", run.score, getLiveTimeStr(run.liveTime)));
        client_->uploadScore();
    }
}

// Clears the stand before it adds a figure, so that changing heroes replaces the old one rather
// than drawing both.
void CompetitiveLayer::addHero() {
    Node& stand = get("image_33");
    stand.removeAllChildren();
    Node& figure = stand.add(make<NpcHero>(global().playedHero, NpcHero::Mode::Standing));
    figure.setPosition({stand.size().width / 2, stand.size().height / 5});
    figure.setScale(2);
}

void CompetitiveLayer::start() {
    // Also without a server: the tutorial has no other way on to the challenge mode.
    if (tutorialAt(TutorialStep::StartArena)) saveTutorialStep(TutorialStep::ClearDesertSecondStage);
    TutorialPointer::remove(*this);
    client_->requestRun();
}

void CompetitiveLayer::askForName() {
    // A second press while the dialog is open would otherwise stack another one with the same tag.
    if (child(kNameDialogTag)) return;
    Node& dialog = add(placeLayout("u29_3.json"), kNameDialogTag, kNameDialogTag);
    dialog.setName("NameDialog");
    TextField& field = dialog.get<TextField>("TextField_0");
    field.beginEditing();
    // Sending the name does not close the dialog. It stays until showName() removes it or the
    // player closes it, so another name can be tried.
    bind(dialog.get<Widget>("Button_0"), [this, &field] { client_->rename(field.text()); });
    bind(dialog.get<Widget>("close"), [this] { removeChild(kNameDialogTag); });
}

void CompetitiveLayer::addBox(std::string_view layoutFile, std::string_view label, std::string_view text) {
    Node& box = add(placeLayout(layoutFile), kBoxTag, kBoxTag);
    box.setName("MessageBox");
    box.get<Label>(label).setText(text);
    // The button removes its own box by reference and not by tag, since several boxes can be open
    // at once under kBoxTag, such as a run's result and a season's reward.
    bind(box.get<Widget>("button_0"), [&box] { box.removeFromParent(); });
}

// Above the purchase dialog, which stands above every window.
void CompetitiveLayer::showMessage(std::string_view text) {
    add(FadeTips::rising(text), PurchaseDialog::kTag + 1);
}

void CompetitiveLayer::showRanking(const Ranking& ranking) {
    Node& mine = get("mine");
    // A rank of 0 or less means that the player is not on the list.
    mine.get<Label>("label_1").setText(ranking.myRank > 0 ? std::to_string(ranking.myRank) : "未上榜");
    mine.get<Label>("label_2").setNumber(ranking.mine.score);
    mine.get<Label>("label_3").setText(getLiveTimeStr(ranking.mine.liveTime));
    setText("label_42", ranking.mine.name);
    setText("notice", ranking.best.empty() ? "本周还没有人上榜\n快来争夺第一名吧！" : "");

    ScrollView& list = get<ScrollView>("ScrollView_0");
    // The ranking can be shown repeatedly, so the old rows go first.
    list.removeAllChildren();
    list.setContentSize({list.size().width, kRowHeight * static_cast<float>(ranking.best.size())});
    int rank = 0;
    for (const RankEntry& entry : ranking.best) {
        ++rank;
        // Heights count from the bottom, so rows are placed downwards from the top of the content.
        // With 10 entries it is 250 high: rank 1 lands at 225 and rank 10 at 0.
        list.add(makeRow(rank, entry)).setY(list.contentSize().height - kRowHeight * static_cast<float>(rank));
    }
}

void CompetitiveLayer::showActionPoints(const ActionPoints& ap, bool ticked) {
    const int seconds = ap.secondsToNext;
    // At kMaxAp nothing recovers and the countdown is blank. Below it, 0 seconds are shown only on
    // a tick, so that a running countdown ends on 00:00 while a plain update without a remaining
    // time shows none.
    const bool recovering = (seconds > 0 || ticked) && ap.points < kMaxAp;
    setNumber("label_41", ap.points);
    setText("label_43", recovering ? fmt::format("{:02}:{:02}秒后，恢复1点体力", seconds / 60, seconds % 60) : "");
}

void CompetitiveLayer::showName(const std::string& name) {
    setText("label_42", name);
    removeChild(kNameDialogTag);
}

void CompetitiveLayer::showSeasonReward(int rank, const std::string& description) {
    // Ranks 1 to 100 are congratulated; 0, a negative rank or 101 gets the consoling text. Both
    // texts end with the description.
    addBox("u103_1.json", "Label_1",
           rank > 0 && rank <= kLastPraisedRank
               ? fmt::format("恭喜您在上一次赛季中，获得了第{}名的好成绩！\n{}", rank, description)
               : fmt::format("上一赛季中，您未能位列前100名，请再接再厉！\n{}", description));
}

void CompetitiveLayer::offerActionPoints() {
    // The question spells out 100 diamonds and 60 points as plain text, so a change to the price
    // or the amount has to be made there too.
    PurchaseDialog::open(*this, {.icon = "ittl.png",
                                 .title = "购买体力",
                                 .question = "是否使用100钻石购买60体力",
                                 .price = ArenaClient::kPurchasePrice,
                                 .paidLater = true,
                                 .deliver = [this] { client_->buyActionPoints(); }});
}

void CompetitiveLayer::showPurchaseUnderWay(bool underWay) {
    // Removing first keeps a repeated true from stacking panels, and lets false simply clear the
    // one there is.
    removeChild(kUnderWayTag);
    if (underWay) add(FadeTips::panel("正在购买体力，请稍后……"), kUnderWayTag, kUnderWayTag);
}

void CompetitiveLayer::startGame() {
    Global& state = global();
    // Nothing below may run without a prepared run, so a failure is logged and the player stays in
    // this window.
    if (!state.prepareRun(RunKind::BossRush, {1, 1})) return logError("There is no run for the arena");
    state.run.roomMap = "map0101";
    state.stageType = kArenaStageType;
    state.chosenItems = state.activeItems = {};
    // Assigns the whole struct, so every field but the countdown returns to its default and the
    // last run's figures do not carry over.
    state.survival = {.countdown = kFirstWaveSeconds};

    // Lives to the end of the function, so both progress setters and the change of scene happen
    // within its scope.
    const SaveBatch batch;
    world_progress::setDifficulty(Difficulty::Normal);
    world_progress::setSceneID(1);
    Loading::enter(BattleType::Survival);
}

}  // namespace velmora
