#pragma once

#include "battle/screens/tap_window.h"

namespace velmora {

/// The pages that explain the chosen control mode. Its opener pauses the game, and closing it resumes.
class TeachingLayer : public TapWindow {
public:
    static constexpr std::string_view kPadLayout = "bui05_1.json";
    static constexpr std::string_view kKeysLayout = "bui06_1.json";

    TeachingLayer();

protected:
    void onTap(Vec2 point) override;
    void onClose() override;

private:
    void fitToScreen();
    void showPage();
    void lightHud();

    const bool teachesKeys_;
    int page_;
    int lastPage_;
    Node& dim_;
};

}  // namespace velmora
