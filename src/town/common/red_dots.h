#pragma once

namespace velmora {

/// The things that a red dot can call attention to.
enum class RedDot { StarUp = 1, SkillPoints, HeroPanel, Blend, Mission, Lottery, Notice, HeroMenu };

bool getIsDisPlayRedDot(RedDot kind);

}  // namespace velmora
