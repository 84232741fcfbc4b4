#include "frame/game/LoadPanel.h"

#include "engine/core/Strings.h"
#include "frame/audio/AudioModule.h"
#include "frame/define/GameDefine.h"
#include "frame/game/GameManager.h"

namespace lumi {
namespace {

constexpr float kFull = 100;
constexpr float kFillTime = 2;

}  // namespace

void LoadPanel::Start() {
    const bool isNewPlayer = ParseInt(PlayerPrefsUtil::GetString(GameDefine::CurrentLevel, "1")) == 1;
    LoadingSlider->SetValue(0);
    LoadingSlider->ValueTo(kFull, kFillTime).SetEase(Ease::Linear).OnComplete({this, [this, isNewPlayer] {
                                                                                   OnBarFull(isNewPlayer);
                                                                               }});
}

void LoadPanel::OnBarFull(bool isNewPlayer) {
    AudioModule::Instance().PlayGameBackgroundMusic();
    if (isNewPlayer) {
        GameManager::Instance()->DirectToGame(GameType::CrossMode, "", false);
    } else {
        GameManager::Instance()->DirecToHome({}, true, false);
    }
}

}  // namespace lumi
