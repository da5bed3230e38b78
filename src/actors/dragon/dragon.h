/*
 * Declares the boss whose parts are driven by a separate AI. The AI decides about moves and wounds
 * and reaches the dragon through DragonBody, whose overrides are private, so that other code
 * cannot call them on the dragon. The camera and the flash are helpers that the dragon itself
 * moves on in each update.
 */
#pragma once

#include <string>

#include "actors/boss/boss.h"
#include "actors/common/tint.h"
#include "actors/dragon/dragon_ai.h"
#include "actors/dragon/dragon_camera.h"

namespace velmora {

/// The boss of six parts. It stays in one place, and each part plays, strikes and is hit on its own.
class Dragon : public Boss, private DragonBody {
public:
    Dragon(int id, const BossProfile& profile, const BossProperty& property);

    int attackLevel() const override { return ai_.attackLevel(); }
    bool isBeaten() const override { return beaten_; }
    // Once dead, the dragon makes no demand on the camera.
    std::optional<Vec2> cameraOffset() const override { return getDead() ? std::nullopt : camera_.offset(); }
    std::vector<BossTarget> targets() const override;
    void updateBlowState(const BossTarget& target, HitType type, int damage) override;
    void addMiss(const BossTarget& target) override;
    bool partHit() const override { return partHit_; }

    const DragonAi& ai() const { return ai_; }

private:
    struct Part {
        // Empty for a side head until growHead().
        Ref<Armature> armature;
        bool loongPartFlash = false;
        // Ticks of the running claw burst; back to 0 when it ends.
        int currentloongAttackBullet = 0;
    };

    int totalHp() const override { return property_.getCurrentHp(); }
    int maxHp() const override { return property_.getMaxHp(); }
    void setTotalHp(int hp) override;
    void growHead(DragonPart head) override;
    void play(DragonPart part, DragonMove move) override;
    void onReviveStarted() override { camera_.showRevive(); }
    void onDefeated() override;

    void myupdate(float dt) override;
    Armature& addPart(DragonPart part, int z);
    void playNow(DragonPart part, DragonMove move);
    void onMoveCompleted(DragonPart part, DragonMove move);
    void onFrameEvent(DragonPart part, const std::string& event);
    void startClawBurst(DragonPart claw, float interval);
    void showWound(const BossTarget& target, int damage);
    void updateloongBlowColor();

    PerDragonPart<Part> loongParts_;
    DragonAi ai_;
    DragonCamera camera_;
    HitFlash flash_;
    // Set by the first wound and never reset.
    bool partHit_ = false;
    // Becomes true only after the parts have faded, later than getDead().
    bool beaten_ = false;
};

}  // namespace velmora
