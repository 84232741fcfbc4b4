#pragma once

#include <string>
#include <string_view>

#include "engine/platform/DateTime.h"
#include "engine/scene/Component.h"

namespace lumi {

enum class ActivityType;
namespace AdPlacement {
enum class Interstitital;
}

/// Which crossword board to open.
enum class GameType { CrossMode, DailyMode };

/// Lives for the whole run. It keeps the start-up records, watches the back key, holds the lock on all buttons, routes
/// between the scenes and asks for ads; routines that must outlive a scene run on it.
class GameManager : public Component, public Published<GameManager> {
public:
    void DirecToHome(Action callback, bool playAni, bool clearUI);
    /// An empty level is the player's current one. The daily puzzle takes no level, and always closes the dialogs.
    void DirectToGame(GameType type, std::string level, bool clearUI);
    void DirectToActivityScene(ActivityType type);

    /// Frees or locks every button that has the press effect.
    void ControllerBtnState(bool state);

    /// Whether the game was first opened less than a day ago.
    bool In24Hours() const;
    /// In UTC; now, when none is stored.
    DateTime GetFirstOpenTime() const;
    bool IsFirstDayLogin() const;

    /// Whether interstitials and the banner are allowed now. Rewarded videos always are.
    bool CheckCanShowAds() const;
    /// When ads are not allowed `closeAction` does not run either.
    void ShowInterstitial(AdPlacement::Interstitital placement, Action closeAction = {});
    void ShowDelayInterstitial(float duration, std::string_view placement);
    void ShowBanner(bool state);
    /// `pay` runs in the frame the reward is earned, so that what it stores is kept by a game that ends in the next
    /// moments; `show` runs half a second later, once the video has gone. Neither runs without the reward.
    void ShowVideo(Action pay, Action show, std::string_view placement);

    /// Days, after the first, on which the game was started.
    int TotalGameDay = 0;
    bool IsEffectBtnCanTouch = true;
    /// Crossword levels completed in this run.
    int OncePassLevel = 0;
    /// How many of those come before a sale may pop up: 0 or 1, drawn once a run.
    int ShowSalePassLevel = 0;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void CountGameDay();
    void RefreshSocialProfile();
    void CheckAndroidEscape();
};

}  // namespace lumi
