#include "app/Tables.h"
#include "crossword/bonus/BonusWordPanel.h"
#include "crossword/daily/DailyViews.h"
#include "crossword/dictionary/DictionaryPanel.h"
#include "economy/gifts/CoinGifts.view.h"
#include "economy/pass/WordPassStartPanel.h"
#include "engine/scene/Scene.h"
#include "events/list/ActivityPanel.h"
#include "frame/dialogs/MessagePanel.h"

namespace lumi {

void RegisterTemplates() {
    RegisterTemplate("Prefabs/ActivityPanel", BuildActivityPanel);
    RegisterTemplate("Prefabs/MessagePanel", BuildMessagePanel);
    RegisterTemplate("Prefabs/BonusWordPanel", BuildBonusWordPanel);
    RegisterTemplate("Prefabs/DictionaryPanel", BuildDictionaryPanel);
    RegisterTemplate("Prefabs/FreeCoinsPanel", BuildFreeCoinsPanel);
    RegisterTemplate("Prefabs/CoinsRewardPanel", BuildCoinsRewardPanel);
    RegisterTemplate("Prefabs/HandselCoinsPanel", BuildHandselCoinsPanel);
    RegisterTemplate("Prefabs/WordPassStartPanel", BuildWordPassStartPanel);
    RegisterTemplate("Prefabs/DailyRewardBoxPanel", BuildDailyRewardBoxPanel);
    RegisterTemplate("Prefabs/DailyFullStarAwardPanel", BuildDailyFullStarAwardPanel);
}

}  // namespace lumi
