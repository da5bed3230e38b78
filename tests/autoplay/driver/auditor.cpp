#include "autoplay/driver/auditor.h"

#include <algorithm>
#include <map>
#include <set>

#include "battle/game_scene.h"
#include "data/global.h"
#include "data/goods/owned_goods.h"
#include "data/save/data_base.h"
#include "data/save/save_format.h"
#include "engine/core/files.h"

namespace velmora {
namespace {

constexpr int kGold = -1;
constexpr int kDiamonds = -2;
/// The longest that an answer of the arena's server can take.
constexpr float kRequestSeconds = 16;

/// Both currencies and all goods, worn or not, by id.
std::map<int, int> ledgerOf(const SaveData& save) {
    std::map<int, int> ledger{{kGold, save.gold}, {kDiamonds, save.diamonds}};
    for (const auto& piece : save.equipment) {
        if (piece) ++ledger[piece->id];
    }
    for (const auto* stacks : {&save.items, &save.gems, &save.chips}) {
        for (const auto& [id, count] : *stacks) ledger[id] += count;
    }
    return ledger;
}

/// The id of something that `a` has more of than `b`.
std::optional<int> surplus(const SaveData& a, const SaveData& b) {
    std::map<int, int> other = ledgerOf(b);
    for (const auto& [id, count] : ledgerOf(a)) {
        if (count > other[id]) return id;
    }
    return std::nullopt;
}

std::string textOf(const SaveData& save) {
    Json document = Json::object();
    writeSave(save, document);
    return document.dump();
}

}  // namespace

Auditor::Auditor(Player& player) : player_(player), before_(saveData()) {
    player.beforeEachStep([this] { audit(); });
}

void Auditor::audit() {
    if (player_.findShown("Arena")) arenaSeenAt_ = Player::seconds();
    if (saveData() == before_) return;
    checkLists();
    checkWearers();
    checkOrigin();
    checkFile();
    before_ = saveData();
}

void Auditor::checkLists() const {
    std::map<int, int> listed{{kGold, saveData().gold}, {kDiamonds, saveData().diamonds}};
    std::set<std::pair<int, int>> pieces;
    for (const Equip& piece : ownedGoods().equipment()) {
        player_.expect(pieces.emplace(piece.getID(), piece.getMarkID()).second, "a piece of {} is there twice",
                       piece.getID());
        ++listed[piece.getID()];
    }
    const auto enter = [&](const auto& stacks) {
        for (const auto& stack : stacks) {
            player_.expect(listed.emplace(stack.getID(), stack.getNum()).second, "there are two stacks of {}",
                           stack.getID());
        }
    };
    enter(ownedGoods().items());
    enter(ownedGoods().gems());
    enter(ownedGoods().chips());
    for (const auto& [id, count] : ledgerOf(saveData())) {
        player_.expect(count >= 0 && count == listed[id], "the save has {} of {}, the lists have {}", count, id,
                       listed[id]);
    }
}

void Auditor::checkWearers() const {
    const SaveData& save = saveData();
    for (const auto& [id, count] : save.gems) {
        player_.expect(save.socketed(id) <= count, "more gems {} are socketed than owned", id);
    }
    for (const EquipSlot slot : kEquipSlots) {
        const Equip* worn = global().property(HeroId::Warrior).getEquip(slot);
        player_.expect(!worn || worn != global().property(HeroId::Mage).getEquip(slot), "both heroes wear one piece");
    }
}

// Outside battle, whatever is gained is paid for, or is the reward of a mission, a lesson or an arena season.
void Auditor::checkOrigin() const {
    const SaveData& now = saveData();
    if (Player::currentScene<GameScene>()) {
        return player_.expect(now.stagesCleared <= before_.stagesCleared + 1, "a victory counts twice");
    }
    if (now.currentMissions != before_.currentMissions || now.tutorialStep != before_.tutorialStep) return;
    // A season's reward is settled also when its answer comes after the arena has closed.
    if (Player::seconds() < arenaSeenAt_ + kRequestSeconds) return;
    const auto gained = surplus(now, before_);
    player_.expect(!gained || surplus(before_, now), "some of {} came for nothing", gained.value_or(0));
}

// Reading mends whatever is out of range or contradicts itself, so this also finds those faults.
void Auditor::checkFile() const {
    const Json document = Json::parse(readFile(writableFolder() + "myDB.json").value_or("")).value_or(Json());
    SaveData onDisk = readSave(document).value_or(SaveData());
    // These two wait for the next save.
    onDisk.soundOn = saveData().soundOn;
    onDisk.plotIndex = saveData().plotIndex;
    if (onDisk == saveData()) return;

    constexpr std::ptrdiff_t kContext = 60;
    const std::string found = textOf(onDisk);
    const std::string kept = textOf(saveData());
    const auto from = std::max(std::ranges::mismatch(found, kept).in1 - found.begin(), kContext) - kContext;
    player_.fail(fmt::format("a relaunch would find {} in place of {}", found.substr(from, 2 * kContext),
                             kept.substr(from, 2 * kContext)));
}

}  // namespace velmora
