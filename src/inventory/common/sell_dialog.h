#pragma once

#include <functional>

#include "data/ui/window.h"
#include "inventory/rules/belonging.h"

namespace velmora {

/// Sells a chosen number of one kind of goods. It stays open until the last of them is sold.
class SellDialog : public Window {
public:
    SellDialog(const Belonging& goods, std::function<void()> onSold);

private:
    void choose(int count);
    void confirm();

    Belonging goods_;
    std::function<void()> onSold_;
    int sellCount_ = 1;
};

}  // namespace velmora
