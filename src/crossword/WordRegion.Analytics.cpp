// What the main crossword reports of play.

#include "crossword/WordRegion.h"
#include "frame/define/GameDefine.h"
#include "services/analytics/AnalyticsManager.h"

namespace lumi {

// Shared by the three prop reports below, so the first prop of whichever kind sends the event. The
// stored flag is cleared at that moment, and later uses return at once.
void WordRegion::FirstUseProp() {
    if (!GameDefine::IsFirstUseProp.Get()) return;
    GameDefine::IsFirstUseProp.Set(false);
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Play_CrossGame_FirstUsePropLevel, m_LevelID);
}

void WordRegion::AnalyticGameScenePlayLevel() {
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Play_CrossGame_Level, m_LevelID);
}

// Takes m_LevelID as the level just finished, so it has to run before OnPlayGameComplete moves the
// id on. Run afterwards, finishing level 19 would be reported as level 20.
void WordRegion::AnalyticGameSceneCompleteLevel() {
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    analytics.SendEvent(AnalyticsEvents::Play_CrossGame_CompleteLevel, m_LevelID);
    // The id is compared as text, and the flag limits this event to one. Replays are not excluded:
    // passing 80 again still sends it if the flag is set.
    if (m_LevelID == "80" && GameDefine::IsFirstPass80Level.Get()) {
        GameDefine::IsFirstPass80Level.Set(false);
        analytics.SendEvent(AnalyticsEvents::Play_CrossGame_Pass80Level);
    }
    if (m_LevelID == "20" && GameDefine::IsFirstPass20Level.Get()) {
        GameDefine::IsFirstPass20Level.Set(false);
        analytics.SendEvent(AnalyticsEvents::Play_CrossGame_Pass20Level);
        analytics.SendUnlockAchievementEvent("Play_CrossGame_Pass20Level");
    }
}

// FirstUseProp goes first, so the one-time event precedes the click event.
void WordRegion::AnalyticGameSceneUseRandomProp() {
    FirstUseProp();
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Click_CrossGame_RandomProp);
}

void WordRegion::AnalyticGameSceneUseCustomProp() {
    FirstUseProp();
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Click_CrossGame_CustomProp);
}

void WordRegion::AnalyticGameSceneUseRocketProp() {
    FirstUseProp();
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Click_CrossGame_RocketProp);
}

}  // namespace lumi
