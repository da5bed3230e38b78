/*
 * Builds a roll digit by digit: for a limit of 100, the digits 7 and then 4 give 47.
 */
#include "data/dice.h"

namespace velmora {
namespace {

int rollDigits(int limit) {
    int roll = 0;
    for (int unit = 1; unit < limit; unit *= 10) roll += unit * static_cast<int>(randomBits() % 10);
    return roll;
}

}  // namespace

int rollPercent() {
    return rollDigits(100);
}

int rollPermille() {
    return rollDigits(1000);
}

}  // namespace velmora
