#pragma once

#include "data/ui/outfit.h"
#include "engine/skeleton/armature.h"

namespace velmora {

/// A hero outside battle, who strolls through the town, runs on the spot or stands for show.
class NpcHero : public Node {
public:
    enum class Mode { StrollingInDisguise, Strolling, RunningInPlace, Standing };

    /// A stroller stays between 0 and `range`. All but one in disguise keep wearing what the hero wears.
    NpcHero(HeroId hero, Mode mode, float range = 0);

protected:
    void update(float dt) override;

private:
    void dress(Outfit outfit);
    void setMoving(bool moving);
    void face(Facing facing);
    void walk(float dt);

    HeroId hero_;
    Mode mode_;
    float range_;
    Armature& armature_;
    Outfit outfit_;
    Facing facing_ = Facing::Right;
    bool moving_ = false;
};

}  // namespace velmora
