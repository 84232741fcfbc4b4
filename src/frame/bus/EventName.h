/*
 * Gives each signal one compile-time text, which `EventManager` uses as the key of its listener
 * list. Sender and listener must use the same constant, because an unknown name is no error:
 * `Dispatch` finds no list and returns. A text misspelt by hand would go unnoticed, while a
 * misspelt constant does not compile. A single value arrives in `EventInfo::Value` and a list in
 * `ValueList`, so both sides must also agree on the form noted beside the name.
 */
#pragma once

#include <string_view>

/// The names on the event bus. An event carries no value unless its comment gives one.
namespace lumi::EventName {

// Screens and dialogs.

inline constexpr std::string_view UI_EVENT_BACK_ESCAPE = "UI_EVENT_BACK_ESCAPE";
// Says only that a refresh is due. The amount is not in the event, so a listener has to fetch it.
inline constexpr std::string_view UI_EVENT_REFRESH_MONEY_NUM = "UI_EVENT_REFRESH_MONEY_NUM";
inline constexpr std::string_view UI_EVENT_REFRESH_LIFE_NUM = "UI_EVENT_REFRESH_LIFE_NUM";
/// An `AddCoinInfo`.
inline constexpr std::string_view UI_EVENT_COIN_ANIMATION = "UI_EVENT_COIN_ANIMATION";
// Brings no `AddCoinInfo`, unlike `UI_EVENT_COIN_ANIMATION`, so a listener must not read one from
// `Value`.
inline constexpr std::string_view UI_EVENT_BALANCE_ANIMATION = "UI_EVENT_BALANCE_ANIMATION";
inline constexpr std::string_view UI_UIMANAGER_UI_CHANGE = "UI_UIMANAGER_UI_CHANGE";
/// A bool: whether a full-screen dialog is open.
inline constexpr std::string_view UI_EVENT_EFFECTLAYER_STATE = "UI_EVENT_EFFECTLAYER_STATE";
inline constexpr std::string_view UI_EVENT_MODIFY_NAME_HEAD = "UI_EVENT_MODIFY_NAME_HEAD";
/// A `RankListData`.
inline constexpr std::string_view UI_EVENT_REFRESH_RANKLIST = "UI_EVENT_REFRESH_RANKLIST";
inline constexpr std::string_view UI_EVENT_PLAY_HOME_ANI = "UI_EVENT_PLAY_HOME_ANI";
inline constexpr std::string_view UI_EVENT_REFRESH_AD = "UI_EVENT_REFRESH_AD";
inline constexpr std::string_view UI_EVENT_SALE_TIP = "UI_EVENT_SALE_TIP";
inline constexpr std::string_view UI_EVENT_CLOSE_SHOP_PANEL = "UI_EVENT_CLOSE_SHOP_PANEL";
inline constexpr std::string_view UI_EVENT_EXIST_SHOW_DIALOG = "UI_EVENT_EXIST_SHOW_DIALOG";
inline constexpr std::string_view UI_EVENT_CLOSE_ALL_DIALOG = "UI_EVENT_CLOSE_ALL_DIALOG";

// The crossword.

inline constexpr std::string_view GAME_PLAY_START_ANIMATION_COMPLETE = "GAME_PLAY_START_ANIMATION_COMPLETE";
/// A list: the cell's `IntVector2`, and a bool.
inline constexpr std::string_view GAME_PLAY_ONPLAY_CELL_ANIMATION = "GAME_PLAY_ONPLAY_CELL_ANIMATION";
/// A bool: true when the board opens, false when it closes.
inline constexpr std::string_view GAME_PLAY_RECOVER_WORD_ANIMATION = "GAME_PLAY_RECOVER_WORD_ANIMATION";
// Carries no answer, unlike `GAME_PLAY_ON_PASSIVE_APPEAR`.
inline constexpr std::string_view GAME_PLAY_CHECK_ANSWER = "GAME_PLAY_CHECK_ANSWER";
/// A list: the answer, and an index.
inline constexpr std::string_view GAME_PLAY_ON_PASSIVE_APPEAR = "GAME_PLAY_ON_PASSIVE_APPEAR";
/// A bool: whether buttons may be used.
inline constexpr std::string_view GAME_PLAY_CAN_CLICK_BUTTON = "GAME_PLAY_CAN_CLICK_BUTTON";
/// A `Ref<LineWord>`.
inline constexpr std::string_view GAME_FIND_LETTER_LINEWORD_SHOW = "GAME_FIND_LETTER_LINEWORD_SHOW";
/// A `Ref<LineWord>`.
inline constexpr std::string_view GAME_FIND_LETTER_LINEWORD_DATASHOW = "GAME_FIND_LETTER_LINEWORD_DATASHOW";
/// The cell's `IntVector2`.
inline constexpr std::string_view GAME_FIND_LETTER_SHOW = "GAME_FIND_LETTER_SHOW";

// The daily puzzle.

inline constexpr std::string_view DAILY_GAME_DATE_REFRESH = "DAILY_GAME_DATE_REFRESH";
// A key of its own: a listener of `DAILY_GAME_DATE_REFRESH` is not called for it, and must
// register for both to follow both.
inline constexpr std::string_view DAILY_GAME_PROGRESS_REFRESH = "DAILY_GAME_PROGRESS_REFRESH";
/// A bool.
inline constexpr std::string_view DAILY_REWARD_BOX_CARD_BTN_STATE = "DAILY_REWARD_BOX_CARD_BTN_STATE";
// Does not tell which card was clicked.
inline constexpr std::string_view DAILY_REWARD_BOX_CLICK_CARD = "DAILY_REWARD_BOX_CLICK_CARD";

// Tasks, the word pass and the sign-in.

/// The `TaskType`.
inline constexpr std::string_view TASK_DATE_REFRESH = "TASK_DATE_REFRESH";
// Has no `TaskType`, unlike `TASK_DATE_REFRESH`, so a listener cannot tell from the event which
// type of task it concerns.
inline constexpr std::string_view TASK_PROGRESS_REFRESH = "TASK_PROGRESS_REFRESH";
// As there is no value, a handler can be a method without parameters; `EventDelegateCallback` then
// leaves the `EventInfo` out.
inline constexpr std::string_view TASK_DONE_REFRESH = "TASK_DONE_REFRESH";
inline constexpr std::string_view TASK_HIDE_SHOWREWARD = "TASK_HIDE_SHOWREWARD";
inline constexpr std::string_view TASK_DONE_LISTUPDATE = "TASK_DONE_LISTUPDATE";
inline constexpr std::string_view WORDPASS_PURCHASE_SUCCESS = "WORDPASS_PURCHASE_SUCCESS";
inline constexpr std::string_view WORDPASS_REFRESH_PASSINFO = "WORDPASS_REFRESH_PASSINFO";
inline constexpr std::string_view WORDPASS_HIDE_REWARDMARK = "WORDPASS_HIDE_REWARDMARK";
// The experience gained is not part of the event.
inline constexpr std::string_view WORDPASS_ADD_EXPERIENCE_ANI = "WORDPASS_ADD_EXPERIENCE_ANI";
inline constexpr std::string_view WORDPASS_START_SEASON_ANI = "WORDPASS_START_SEASON_ANI";
inline constexpr std::string_view WEEKLY_SIGNIN_SIGNED = "WEEKLY_SIGNIN_SIGNED";

// Sales and purchases.

inline constexpr std::string_view GAME_PURCHASE_SHOW = "GAME_PURCHASE_SHOW";
inline constexpr std::string_view UPDATE_SALE_INFO = "UPDATE_SALE_INFO";
inline constexpr std::string_view UPDATE_VIDEO_ENTRANCE = "UPDATE_VIDEO_ENTRANCE";
// Names no product, unlike `IAP_EVENT_PURCHASE_SUCCESS`.
inline constexpr std::string_view IAP_EVENT_REMOVE_ADS = "IAP_EVENT_REMOVE_ADS";
/// The product's id.
inline constexpr std::string_view IAP_EVENT_PURCHASE_SUCCESS = "IAP_EVENT_PURCHASE_SUCCESS";
// Brings no product id either, so a listener that needs one must get it elsewhere.
inline constexpr std::string_view IAP_EVENT_SUBSCRIPTION = "IAP_EVENT_SUBSCRIPTION";

// The lucky plate.

inline constexpr std::string_view GAME_TRUNTABLE_CLOSE = "GAME_TRUNTABLE_CLOSE";
inline constexpr std::string_view GAME_TRUNTABLE_SPIN = "GAME_TRUNTABLE_SPIN";
inline constexpr std::string_view LUCKYPLATE_UPDATE_NUM = "LUCKYPLATE_UPDATE_NUM";

// Ads.

inline constexpr std::string_view ADS_VIDEO_LOAD_READY = "ADS_VIDEO_LOAD_READY";
// The `ADS_REWARD` names and the `ADS_INTERSTITAL` names are separate keys, so a listener that
// waits for an ad to close must register for the right kind, or for both.
inline constexpr std::string_view ADS_REWARD_OPEN = "ADS_REWARD_OPEN";
inline constexpr std::string_view ADS_REWARD_CLOSE = "ADS_REWARD_CLOSE";
inline constexpr std::string_view ADS_REWARD_SHOW_FAIL = "ADS_REWARD_SHOW_FAIL";
inline constexpr std::string_view ADS_INTERSTITAL_LOAD_READY = "ADS_INTERSTITAL_LOAD_READY";
// Gives no reason for the failure; the same holds for the two `SHOW_FAIL` names.
inline constexpr std::string_view ADS_INTERSTITAL_LOAD_FAIL = "ADS_INTERSTITAL_LOAD_FAIL";
inline constexpr std::string_view ADS_INTERSTITAL_OPEN = "ADS_INTERSTITAL_OPEN";
inline constexpr std::string_view ADS_INTERSTITAL_CLOSE = "ADS_INTERSTITAL_CLOSE";
inline constexpr std::string_view ADS_INTERSTITAL_SHOW_FAIL = "ADS_INTERSTITAL_SHOW_FAIL";

// The server and other outside services.

inline constexpr std::string_view NET_LOGIN_SUCCESS = "NET_LOGIN_SUCCESS";
inline constexpr std::string_view FACEBOOK_LOGIN_TRY = "FACEBOOK_LOGIN_TRY";
inline constexpr std::string_view REMOTESETTING_CALLBACK = "REMOTESETTING_CALLBACK";

}  // namespace lumi::EventName
