#pragma once

#include <functional>
#include <string>

#include "data/types.h"
#include "data/ui/window.h"

namespace velmora {

/// What a purchase dialog sells.
struct Offer {
    std::string icon;
    std::string title;
    std::string question;
    int price = 0;
    Currency currency = Currency::Diamond;
    /// Whether the host shows its banner until the dialog goes or one of its buttons is released.
    bool withBanner = false;
    /// The battle's dialog clicks only while the sound is on; the recipe tree's buys in silence.
    ClickSound click = ClickSound::Always;

    /// Whether the price is only checked against the balance, and taken by whoever delivers.
    bool paidLater = false;
    /// Hands the goods over. The price has been taken, and both are saved in one write.
    std::function<void()> deliver;
    /// The balance does not cover the price; the dialog stays.
    std::function<void()> onShortage;
    /// After a purchase and after a refusal alike.
    std::function<void()> onClosed;
};

/// The one modal dialog that trades diamonds, or gold, for something.
class PurchaseDialog : public Window {
public:
    static constexpr int kTag = 10001;

    /// Does nothing while `parent` already shows one.
    static void open(Node& parent, Offer offer, int z = kTag);

    explicit PurchaseDialog(Offer offer);

protected:
    void onClose() override;
    void onExit() override;

private:
    void buy();
    void closeBanner();

    Offer offer_;
    bool bannerUp_ = false;
};

}  // namespace velmora
