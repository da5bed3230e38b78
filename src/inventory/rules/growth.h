#pragma once

// The three ways to make a hero stronger for a price. Each saves the payment and its gain in one write, recomputes the
// heroes, and changes nothing when it refuses.

namespace velmora {

class Equip;
class Property;
class Skill;

/// One strengthening level more.
bool strengthen(Equip& piece);

/// Spends badges on a star or, above the top star, on a breakthrough.
bool starUp(Property& hero);

bool isUnlocked(const Skill& skill, const Property& hero);
/// One level more, for a skill point and the skill's price.
bool raiseSkill(Skill& skill, Property& hero);

}  // namespace velmora
