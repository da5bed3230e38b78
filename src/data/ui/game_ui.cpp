/*
 * Remembers the newest UI layer through a weak handle, and shows prompts that remove themselves
 * after 0.7 seconds.
 */
#include "data/ui/game_ui.h"

#include "engine/ui/text.h"

namespace velmora {
namespace {

constexpr TextStyle kPromptStyle{.fontSize = 25, .color = kBlack};
constexpr Vec2 kPromptRise{0, 25};

Weak<GameUI> theSharedUI;

}  // namespace

// A later layer takes over as the shared one even while an earlier one still exists.
GameUI::GameUI(SceneType sceneType) : sceneType_(sceneType) {
    theSharedUI = this;
}

GameUI& GameUI::shareGameUI() {
    return theSharedUI ? *theSharedUI : *make<GameUI>(SceneType::Town);
}

void GameUI::prompt(std::string_view text, Vec2 position) {
    Text& label = open(UiTag::Prompt, make<Text>(text, kPromptStyle));
    label.setPosition(position);
    label.run(act::sequence({act::moveBy(0.5f, kPromptRise), act::fadeOut(0.2f), act::removeSelf()}));
}

}  // namespace velmora
