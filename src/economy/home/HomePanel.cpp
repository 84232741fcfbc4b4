/*
 * Connects the home screen to the player's progress, its events and the features it opens. Awake
 * records where the side buttons belong, and Start then adds the listeners, fills the screen and
 * leaves it hidden until PlayAni runs. Buttons that leave the screen go through TransitionAni,
 * which opens the dialog or game once its animation has finished. RecvLoginSuccess decides which
 * buttons the level opens, both at the start and after a login.
 */
#include "economy/home/HomePanel.h"

#include "crossword/widgets/Iridel.h"
#include "crossword/widgets/MoneyButton.h"
#include "data/player/PlayerDataModule.h"
#include "economy/pass/WordPassButton.h"
#include "economy/purchase/PurchaseManager.h"
#include "engine/core/Strings.h"
#include "engine/motion/Tweens.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Text.h"
#include "frame/background/EffectLayerManager.h"
#include "frame/bus/EventManager.h"
#include "frame/dialogs/UIManager.h"
#include "frame/game/GameManager.h"
#include "frame/prefs/PlayerPrefsUtil.h"
#include "frame/util/Util.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "frame/widgets/RemindMark.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/config/FirebaseRemoteConfig.h"
#include "services/config/GARemoteConfig.h"
#include "services/offerwall/TapjoyOfferwall.h"

namespace lumi {
namespace {

// Offsets from a button's own place, not positions. Buttons that leave to the left use kSideAway
// negated.
constexpr Vector2 kSettingAway{-150, 0};
constexpr Vector2 kSideAway{380, 0};

constexpr int kSocialLevel = 1;
// The daily game and the word pass open above their level, not at it: the daily button first
// appears at 16 and the pass button at 26.
constexpr int kDailyLevel = 15;
constexpr int kWordPassLevel = 25;

constexpr char kShopPanel[] = "Prefabs/ShopPanel";
constexpr char kSettingPanel[] = "Prefabs/SettingPanel";
constexpr char kActivityPanel[] = "Prefabs/ActivityPanel";
constexpr char kWordPassStartPanel[] = "Prefabs/WordPassStartPanel";
constexpr char kPlayerInfoPanel[] = "Prefabs/PlayerInfoPanel";
constexpr char kWeeklySignInPanel[] = "Prefabs/WeeklySignInPanel";
constexpr char kQuestListPanel[] = "Prefabs/QuestListPanel";
constexpr char kRankListPanel[] = "Prefabs/RankListPanel";
constexpr char kExplorePanel[] = "Prefabs/ExplorePanel";
constexpr char kWordPassPanel[] = "Prefabs/WordPassPanel";

void Send(AnalyticsEvents event) {
    AnalyticsManager::Instance().SendEvent(event);
}

}  // namespace

// Has to run before anything moves the buttons, because their current positions become their home.
// Start hides them through SetRestingState, and capturing after that would record the hidden
// places instead. For example, a left button at x -460 gets -840 as its away position.
void HomePanel::Awake() {
    const auto capture = [](const NodeRef& node, Vector2 away) {
        const Vector2 home = node->AnchoredPosition();
        return SideButton{node, home, home + away};
    };
    m_SettingRect = capture(SettingBtn, kSettingAway);
    m_ShopRect = capture(ShopBtn, kSideAway);
    m_WeeklyRect = capture(WeeklySignInBtn, -kSideAway);
    m_ActivityRect = capture(ActivityBtn, kSideAway);
    m_RankRect = capture(RankListBtn, -kSideAway);
    m_TaskRect = capture(m_TaskBtn, kSideAway);
}

void HomePanel::Start() {
    Send(AnalyticsEvents::Home_Scene_Show);
    Listen(EventName::UI_EVENT_PLAY_HOME_ANI, this, &HomePanel::PlayAni);
    Listen(EventName::NET_LOGIN_SUCCESS, this, &HomePanel::RecvLoginSuccess);
    Listen(EventName::TASK_DONE_REFRESH, this, &HomePanel::UpdateTaskMark);
    Listen(EventName::WEEKLY_SIGNIN_SIGNED, this, &HomePanel::WeeklySignInSigned);
    Listen(EventName::WORDPASS_START_SEASON_ANI, this, &HomePanel::ShowWordPassAni);
    BindButtons();

    m_Iridel->Init();
    UpdateTaskMark();
    RecvLoginSuccess();
    // Read once and in UTC, so the date shown follows neither local midnight nor a day change
    // while the screen stays open.
    const DateTime today = UtcNow();
    DailyMonthText->SetText(Util::getMonthString(std::to_string(today.Month())));
    DailyDayText->SetText(std::to_string(today.Day()));
    // Only the starting pose of the entry; PlayAni, called through its event, makes the screen
    // visible.
    SetRestingState(false);
    // The effect layers may be absent, in which case the month's effect is skipped.
    if (EffectLayerManager* layers = EffectLayerManager::Instance().Get()) layers->LoadMonthdEffectLayer();
    ShowHomeDialogUI();
    TapjoyOfferwall::Instance().UpdateRewardedBalance();
    SendRemoteUserEvents();
    PurchaseManager::Instance().LogIAPLevel();
}

void HomePanel::OnDestroy() {
    // Stops the animation so that its callbacks don't run on a panel that is gone.
    m_Sequence.Kill();
    KillTweensWithId(kAniId);
    // The listeners end with this component.
}

void HomePanel::BindButtons() {
    // Settings, the shop and the weekly sign-in open on top of the home screen, with no leave
    // animation, unlike the buttons that call LeaveTo.
    SettingBtn->AddListener({this, [] {
                                 Send(AnalyticsEvents::Click_Home_Setting);
                                 UIManager::Instance().ShowUI(kSettingPanel);
                             }});
    ShopBtn->AddListener({this, [] {
                              Send(AnalyticsEvents::Click_ShopCart_Home);
                              UIManager::Instance().ShowUI(kShopPanel);
                          }});
    WeeklySignInBtn->AddListener({this, [] {
                                      Send(AnalyticsEvents::Click_Home_WeeklySignIn);
                                      UIManager::Instance().ShowUI(kWeeklySignInPanel);
                                  }});
    m_TaskBtn->AddListener({this, [this] {
                                Send(AnalyticsEvents::Click_Home_Task);
                                LeaveTo(kQuestListPanel);
                            }});
    RankListBtn->AddListener({this, [this] {
                                  Send(AnalyticsEvents::Click_Home_RankList);
                                  LeaveTo(kRankListPanel);
                              }});
    m_ExploreBtn->AddListener({this, [this] { LeaveTo(kExplorePanel); }});
    m_WordPassBtn->AddListener({this, [this] {
                                    Send(AnalyticsEvents::Click_Home_WordPass);
                                    LeaveTo(kWordPassPanel);
                                }});
    UserBtn->AddListener({this, [this] {
                              Send(AnalyticsEvents::Click_Home_User);
                              LeaveTo(kPlayerInfoPanel);
                          }});
    ActivityBtn->AddListener({this, &HomePanel::OnClickActivity});
    DailyGameBtn->AddListener({this, &HomePanel::OnClickDaily});
    LevelBtn->AddListener({this, &HomePanel::OnClickLevel});
}

void HomePanel::LeaveTo(const char* dialogPath) {
    // The lambda copies only the pointer and runs after the animation, so the path must live that
    // long. The constants above do; the buffer of a temporary string would not.
    TransitionAni({this, [dialogPath] { UIManager::Instance().ShowUI(dialogPath); }});
}

void HomePanel::OnClickActivity() {
    Send(AnalyticsEvents::Click_Home_Activity);
    m_EventMark->Hide();
    // Stores the time of the press, which keeps the mark hidden for the rest of this UTC day.
    PlayerPrefsUtil::SetDateTime(EventMarkShowTime, UtcNow());
    LeaveTo(kActivityPanel);
}

void HomePanel::OnClickDaily() {
    Send(AnalyticsEvents::Click_Home_DailyGame);
    TransitionAni({this, [] { GameManager::Instance()->DirectToGame(GameType::DailyMode, "", true); }});
}

void HomePanel::OnClickLevel() {
    Send(AnalyticsEvents::Click_Home_Level);
    TransitionAni({this, [] { GameManager::Instance()->DirectToGame(GameType::CrossMode, "", true); }});
}

// May run more than once, so each button is set to shown or hidden explicitly instead of only
// being switched on.
void HomePanel::RecvLoginSuccess() {
    PlayerDataModule& player = PlayerDataModule::Instance();
    m_CurrentLevel = player.CurrentLevel();
    const int level = player.CurrentLevelNumber();
    m_Iridel->UpdateNum();
    LevelText->SetText("LEVEL " + m_CurrentLevel);

    // Hidden on level 1 alone, since this tests for inequality and not for a higher level.
    const bool isSocialOpen = level != kSocialLevel;
    UserBtn->GetNode().SetActive(isSocialOpen);
    m_TaskBtn->GetNode().SetActive(isSocialOpen);
    RankListBtn->GetNode().SetActive(isSocialOpen);
    DailyGameBtn->GetNode().SetActive(level > kDailyLevel);
    m_WordPassBtn->GetNode().SetActive(level > kWordPassLevel);

    const int eventLevel = GARemoteConfig::Instance().EventUnlockLevel();
    // A level of 0 or less keeps the event closed. With 10, the button appears from level 11.
    const bool isEventOpen = eventLevel > 0 && eventLevel < level;
    ActivityBtn->GetNode().SetActive(isEventOpen);
    if (!isEventOpen) return;
    const DateTime pressed = PlayerPrefsUtil::GetDateTime(EventMarkShowTime);
    // Compares calendar days, not elapsed hours: after a press at 23:50 UTC the mark is back at
    // 00:10 if this runs again.
    pressed.Date() != UtcNow().Date() ? m_EventMark->Show() : m_EventMark->Hide();
}

void HomePanel::UpdateTaskMark() {
    // Counts tasks that are done but whose reward hasn't been collected, so the mark goes once the
    // last one is taken and this runs again.
    PlayerDataModule::Instance().GetDoneNoCollectTaskNum() > 0 ? m_TaskCanRewardMark->Show()
                                                               : m_TaskCanRewardMark->Hide();
}

void HomePanel::WeeklySignInSigned() {
    m_WeeklySignInMark->Hide();
}

void HomePanel::ShowWordPassAni() {
    m_WordPassBtn->PlayShowAni();
}

void HomePanel::ShowHomeDialogUI() {
    PlayerDataModule& player = PlayerDataModule::Instance();
    const bool isSigned = player.CheckTodayIsSigned();
    // The mark is set before the checks below, so it is right even when no pop-up follows.
    isSigned ? m_WeeklySignInMark->Hide() : m_WeeklySignInMark->Show();
    // A dialog that is already open suppresses both pop-ups.
    if (UIManager::Instance().GetLastOpenUI()) return;
    // The sign-in comes first and returns, so the word pass has its turn only when the sign-in
    // isn't due, for instance because it was already shown today.
    if (!isSigned && !player.CheckTodayIsSignInPopup() && RewardUtil::CanShowDailyRewardDialogByPlayGame()) {
        // The sign-in panel records the day of its pop-up itself.
        return UIManager::Instance().ShowUI(kWeeklySignInPanel);
    }
    if (player.CheckWordPassIsUnlocked() && !player.WordPassCurrentIsStart()) {
        UIManager::Instance().ShowUI(kWordPassStartPanel);
    }
}

void HomePanel::SendRemoteUserEvents() {
    const FirebaseRemoteConfig& config = FirebaseRemoteConfig::Instance();
    // Sends an event a single time for each stored key. While the flag is false nothing is
    // written, so a later start can still send the event once the flag turns true.
    const auto once = [](bool flag, const char* key, AnalyticsEvents event) {
        if (!flag || PlayerPrefsUtil::GetBool(key)) return;
        PlayerPrefsUtil::SetBool(key, true);
        Send(event);
    };
    once(config.IsGoodUser(), SendGoodUserEvent, AnalyticsEvents::Good_User_Event);
    once(config.IsWillPurchase(), SendWillPurchaseEvent, AnalyticsEvents::Will_Purchase_Event);
}

}  // namespace lumi
