#pragma once

#include "engine/core/Enum.h"

namespace lumi {

/// Every event and user property. Its name is what the services receive, so no member may be renamed.
LUMI_NAMED_ENUM(AnalyticsEvents,
                // User properties of the install attribution.
                install_site, install_network, kochava_campaign, install_creative, campain_name,
                // What ad networks optimise for.
                aeo_daily_rewarded, aeo_daily_interstitial, aeo_first_day_level, aeo_troas, aeo_purchase_everyday,
                // Retention and play time.
                ActiveOneDay, ActiveThreeDay, ActiveSevenDay, HalfHourDuration,
                // Ad views, clicks and revenue.
                AdView, AdClick, UserRevenue, UserRevenueWeight, UserRevenueClient, UserRevenueAll,
                // Consent.
                GDPRRequestFail, GDPRRequestSuccess, GDPRStateChange, ShowGDPRPanel,
                // The deferred deep link.
                FacebookDeepLink,
                // The campaign; `CampaignFrom` is a user property.
                Campaign, CampaignLevel, CampaignFrom,
                // Spending levels.
                LargeIAP, MediumIAP, SmallIAP,
                // Screens, clicks and plays.
                Load_Scene_Show, Load_Scene_End, Click_Home_Setting, Click_Home_Level, Click_Home_RankList,
                Click_Home_WeeklySignIn, Click_Home_WordPass, Click_Home_Activity, Click_Home_User, Click_Home_Balance,
                Click_Home_DailyGame, Click_Home_Task, Home_Scene_Show, Click_Result_Task, Click_Result_RankList,
                Click_Result_WordPass, Click_RankList_Close, Click_Setting_MusicSwitch, Click_Setting_AudioSwitch,
                Click_Setting_Vibrate, Click_Setting_Contact, Click_Setting_Share, Click_Setting_Privacy,
                Click_Setting_Terms, Click_Setting_Restore, Click_Setting_Close, Click_ShopCart_Home,
                Click_ShopCart_CrossGame, Click_ShopCart_DailyGame, Click_ShopCart_SearchGame, Click_ShopCart_SwipeGame,
                Click_DailyReard_Collect, Click_DailyReard_Gift, Click_FreeCoins_WatchAd_Success,
                Click_FreeCoins_WatchAd_Error, Click_FreeCoins_Close, Click_DailyGame_Close, Click_DailyGame_RandomProp,
                Click_DailyGame_CustomProp, Click_DailyGame_RocketProp, Click_CrossGame_Close, Click_CrossGame_Shuffle,
                Click_CrossGame_CustomProp, Click_CrossGame_RandomProp, Click_CrossGame_RocketProp,
                Click_SearchGame_Close, Click_SearchGame_Dictionary, Click_SearchGame_Shuffle,
                Click_SearchGame_RandomProp, Click_SearchGame_RocketProp, Click_SearchGame_WinnowerProp,
                Play_SearchGame_Level, Play_SearchGame_CompleteLevel, Click_SwipeGame_Close, Click_SwipeGame_Dictionary,
                Click_SwipeGame_ShuffleProp, Click_SwipeGame_HintLetterProp, Click_SwipeGame_HintCellProp,
                Play_SwipeGame_Level, Play_SwipeGame_CompleteLevel, Click_Shop_Purchase, Click_ShopCart_Shop,
                Click_Shop_Close, PurchaseSuccess, FirstPurchase, Show_DailyReward, Show_FreeCoins,
                Show_Game_ExtralWord, Show_Game_Dictionary, Play_CrossGame_Level, Play_CrossGame_CompleteLevel,
                Play_CrossGame_FirstUsePropLevel, Play_CrossGame_Pass20Level, Play_CrossGame_Pass80Level,
                Duration_First_Run_Game, Game_Run_Frame, LoginResult, Click_FBLogin, Show_FB_Login_Panel,
                Click_FBLogin_On_Panel, Daily_Month_Reward, Daily_Day_Reward, Daily_Play_Click, Daily_Play_Over,
                Daily_FullStar_Reward, Daily_Open_Card_Index, TabHomeSelected, TabExploreSelected, TabTaskSelected,
                TabUserSelected, Click_GuideScore_FullScore, Click_GuideScore_NoFullScore, Click_GuideScore_Close,
                Show_SalePanel, Show_WeeklySignIn_Panel, Click_WeeklySignIn_SignIn, Click_WeeklySignIn_SignIn_7,
                Click_WeeklySignIn_Close, Show_ActivityEvent_Panel, Click_ActivityEvent_Close, Task_Complete,
                Task_GetDailyReward, Task_GetWeeklyReward, Show_WordPass_Panel, Close_WordPass_Panel,
                WordPass_GetReward, Show_WordPassSale_Panel, WordPass_Level_Up,
                // Player segments.
                Good_User_Event, Will_Purchase_Event);

/// The state of a level in a progression report.
LUMI_NAMED_ENUM(AnalyticStatus, Start, Fail, Complete);

}  // namespace lumi
