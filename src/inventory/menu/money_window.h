#pragma once

#include "data/ui/window.h"

namespace velmora {

/// The exchange, where diamonds buy packages of gold.
class MoneyWindow : public Window {
public:
    MoneyWindow();
};

/// Answers a shortage of gold with the exchange and a tip, above whichever window ran short.
void RechargeGoldWindos();

}  // namespace velmora
