#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace velmora {

/// The places in the UI root. A window's tag is also its z, and tells whether it is open.
enum class UiTag {
    SystemMenu = 20,
    AreaBar = 22,
    Bag = 24,
    HeroPanel = 26,
    Fragments = 28,
    Missions = 29,
    StagePanel = 30,
    BattleReady = 31,
    CurrencyBar = 32,
    HeroMenuBackdrop = 33,
    HeroMenuCover = 34,
    HeroMenu = 36,
    BagSell = 38,
    BagStrengthen = 40,
    Strengthen = 42,
    RecipeTree = 42,
    FragmentSell = 44,
    Lottery = 47,
    TenResults = 48,
    SingleResult = 50,
    GoldExchange = 52,
    Prompt = 56,
    Fade = 58,
    TouchTrail = 60,
    Challenge = 61,
    Arena = 62,
    Mining = 63,
    Notices = 64,
    Help = 68,
    GoldShortage = 100,
    GoldShortageTip = 101,
    Popup = 9999,
};

enum class SceneType { Town = 0, WorldMap = 1, HeroIntroduction = 3 };

/// The layer that holds the windows of a scene outside battle.
class GameUI : public Layer {
public:
    /// The newest one is the shared one.
    explicit GameUI(SceneType sceneType);
    /// Where no scene has one, a loose one stands in.
    static GameUI& shareGameUI();

    SceneType getSceneType() const { return sceneType_; }

    template <class T>
    T& open(UiTag tag, const Ref<T>& window) {
        return add(window, static_cast<int>(tag), static_cast<int>(tag));
    }
    /// Null while that window is not open.
    template <class T = Node>
    T* window(UiTag tag) const {
        return child<T>(static_cast<int>(tag));
    }
    bool isOpen(UiTag tag) const { return window(tag) != nullptr; }
    void close(UiTag tag) { removeChild(static_cast<int>(tag)); }

    /// A short text that rises from `position` and fades.
    void prompt(std::string_view text, Vec2 position);

private:
    SceneType sceneType_;
};

inline GameUI& gameUI() {
    return GameUI::shareGameUI();
}

}  // namespace velmora
