/*
 * Lets the player choose a number of stars and acts on it when confirmed. Star taps go through
 * `RefreshScore`, which keeps `m_ScoreNum`, the face and the lit stars in step; the OK button
 * reads that number to choose between the store and an e-mail.
 */
#include "economy/settings/GuideScorePanel.h"

#include "engine/ui/Image.h"
#include "frame/define/GameDefine.h"
#include "frame/native/NativeUtil.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "services/analytics/AnalyticsManager.h"

namespace lumi {

void GuideScorePanel::Start() {
    m_OkBtn->AddListener({this, &GuideScorePanel::OnClickOkBtn});
    m_CloseBtn->AddListener({this, &GuideScorePanel::OnClickCloseBtn});
    // Starts at full score, so OK works without a star having been tapped.
    RefreshScore(kStars);
    for (std::size_t i = 0; i < StarBtnList.size(); ++i) {
        const int score = static_cast<int>(i) + 1;
        StarBtnList[i]->AddListener({this, [this, score] { RefreshScore(score); }});
    }
}

void GuideScorePanel::RefreshScore(int score) {
    m_ScoreNum = score;
    // Scores count from 1 and sprites from 0. A score without a sprite leaves the face as it was.
    if (score >= 1 && score <= static_cast<int>(m_SpriteList.size())) m_EmojiImage->SetSprite(m_SpriteList[score - 1]);
    // A score of 3 lights the stars at indexes 0 to 2 and hides the other two.
    for (std::size_t i = 0; i < StarList.size(); ++i)
        StarList[i]->GetNode().SetActive(score >= static_cast<int>(i) + 1);
}

void GuideScorePanel::OnClickOkBtn() {
    if (m_ScoreNum <= 0) return;
    // Set before the branch, so a low score also counts as an answer.
    GameDefine::IsGuideScoreSuccess.Set(true);
    CloseSelf();
    if (m_ScoreNum < kStars) {
        NativeUtil::SendEmail();
        AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Click_GuideScore_NoFullScore);
    } else {
        NativeUtil::GotoStore();
        AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Click_GuideScore_FullScore);
    }
}

void GuideScorePanel::OnClickCloseBtn() {
    CloseSelf();
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Click_GuideScore_Close);
}

}  // namespace lumi
