/*
 * Builds the pieces that the event scenes share: the row along the top edge, returned as
 * references for the scene to slide, and the star that serves as the template of a flying hint.
 */
#include "events/common/EventScene.h"
#include "crossword/widgets/MoneyButton.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "frame/widgets/Buttons.h"
#include "skin/Effects.h"

namespace lumi {

EventTopBar MakeEventTopBar(const NodeRef& parent) {
    // Negative because y grows upwards and the row hangs from the top edge.
    constexpr float kRow = -skin::kTopBarInset;
    return {
        .close = skin::BackButton(parent, "CloseBtn"),
        .dictionary =
            skin::SymbolButton(parent, "WordOnlineBtn", "import_contacts").At(kTopLeft, kLineTopBar.dictionaryX, kRow),
        .level = skin::Label(parent, "LevelText", skin::kTitle).Size(360, 80).At(kTop, 0, kRow),
        .money = MakeMoneyButton(parent, "MoneyButton").Tagged("MoneyPanel"),
    };
}

void BuildHintEffect(Node& root) {
    root.SetName("HintEffect");
    skin::Trail(root, "Trail")->SetColor(skin::kAmber);
    // A single star that lives 0.8 seconds, less than the one second that `FlyHintEffect` keeps a
    // copy after its flight.
    Make<ParticleSystem>(root, "Star",
                         ParticleSettings{.sprite = skin::IconSprite("star"),
                                          .burst = 1,
                                          .lifetime = 0.8f,
                                          .size = 84,
                                          .spin = 360,
                                          .fadeOut = 0.3f});
}

}  // namespace lumi
