#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/attributes/skill.h"
#include "data/progress/mission.h"
#include "data/types.h"

namespace velmora {

/// The player's purse, skills, missions and account. Every change is saved at once; see SaveBatch for several at a
/// time. Goods are in OwnedGoods, stages in world_progress, and the tutorial in progress/tutorial.h.
class GameData {
public:
    static GameData& getInstance();

    /// Builds the state from the opened save, and restarts the daily mission on a new day.
    void initVector();

    int getCurrentGold() const;
    int getCurrentDiamond() const;
    int balance(Currency currency) const;
    /// Both take a change, not a new balance, and stop at 0 and at kMaxAmount.
    void addGold(long long delta);
    void addDiamond(long long delta);
    /// Takes `price` if the balance covers it.
    [[nodiscard]] bool spend(Currency currency, long long price);
    /// Takes `price`, if the balance covers it, for a purchase that a server settles later. Until then it does not
    /// count as spent.
    [[nodiscard]] bool hold(Currency currency, long long price);
    /// Keeps what `hold` took, or gives it back as though it had never been spent.
    void settle(Currency currency, long long price, bool kept);
    /// What the settled purchases took.
    int diamondsSpent() const;

    /// Uses up one of the free revives, if any is left.
    [[nodiscard]] bool useFreeRevive();
    int freeRevives() const;

    /// The hero's twelve skills: six buttons, then six passives.
    std::vector<Skill>& skills(HeroId hero) { return skills_[indexOf(hero)]; }
    Skill* getHeroSkill(HeroId hero, int skillId);

    const Mission* getMission(int missionId, MissionType chain) const;
    /// Null once the chain is exhausted.
    const Mission* currentMission(MissionType chain) const;
    /// Moves the mission's chain on to the next one. The caller pays the rewards, in the same SaveBatch.
    void completeMission(const Mission& mission);
    /// Counts a won battle, and its stars, toward the missions.
    void countClear(int stars);

    /// 0 until the account server has given one. It is the server's only credential: keep it out of the log.
    int accountId() const;
    void setAccountId(int id);
    const std::string& playerName() const;
    void setPlayerName(std::string name);

    // Whether these windows were opened since the launch; until then the town shows their red dots.
    bool noticeSeen = false;
    bool lotterySeen = false;

private:
    GameData() = default;

    std::array<std::vector<Skill>, kHeroIds.size()> skills_;
    std::vector<Mission> missions_;
    // The save counts a held price as spent, so that a game that ends before the answer keeps it, as an answer
    // that never came does.
    long long diamondsHeld_ = 0;
};

inline GameData& gameData() {
    return GameData::getInstance();
}

}  // namespace velmora
