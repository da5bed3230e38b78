#include "data/dice.h"

#include <cstdint>

#include "engine/core/random.h"

namespace velmora {
namespace {

int rollDigits(int limit) {
    int roll = 0;
    for (int unit = 1; unit < limit; unit *= 10) roll += unit * static_cast<int>(randomBits() % 10);
    return roll;
}

}  // namespace

int getRandom(int a, int b) {
    if (b < a) return a;
    const int64_t choices = int64_t{b} - a + 1;
    return static_cast<int>(a + randomBits() % choices);
}

int rollPercent() {
    return rollDigits(100);
}

int rollPermille() {
    return rollDigits(1000);
}

}  // namespace velmora
