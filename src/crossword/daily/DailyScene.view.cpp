#include "crossword/daily/DailyGamePanel.h"
#include "crossword/daily/DailyViews.h"
#include "crossword/widgets/MoneyButton.h"
#include "engine/ui/Canvas.h"
#include "frame/game/GameManager.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "skin/Buttons.h"

namespace lumi {

void BuildDailyScene(Node& root) {
    const auto canvas = Make<Canvas>(root, "Canvas");
    MakeDailyGamePanel(canvas, "DailyGamePanel");
    const Ref<ButtonTouchEffect> back = skin::BackButton(canvas, "BackBtn");
    back->AddListener(Action::Unowned([] { GameManager::Instance()->DirecToHome({}, true, true); }));
    MakeMoneyButton(canvas, "MoneyButton").Tagged("MoneyPanel");
}

}  // namespace lumi
