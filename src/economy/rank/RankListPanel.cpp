/*
 * Switches the rank panel between its three tabs. Opening the panel and clicking a tab both end in
 * RefreshRankBtnState, which sets every tab and not just the two that change, so the outcome does
 * not depend on which was open before. Nothing stores the current choice; it shows only in the
 * state of the nodes.
 */
#include "economy/rank/RankListPanel.h"

#include "economy/rank/RankListPage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/audio/AudioModule.h"
#include "frame/dialogs/UIManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "skin/Pieces.h"

namespace lumi {

void RankListPanel::Start() {
    FullScreenDialog::Start();
    m_AllRankBtn->onClick.Add({this, [this] { ClickRankBtn(RankType::AllRank); }});
    m_WeekRankBtn->onClick.Add({this, [this] { ClickRankBtn(RankType::WeekRank); }});
    m_FriendRankBtn->onClick.Add({this, [this] { ClickRankBtn(RankType::FriendRank); }});
    // Called directly and not through ClickRankBtn, so opening the panel plays no click.
    RefreshRankBtnState(RankType::AllRank);
}

void RankListPanel::ClickRankBtn(RankType type) {
    PlaySound("click");
    RefreshRankBtnState(type);
}

void RankListPanel::RefreshRankBtnState(RankType type) {
    struct Tab {
        RankType type;
        Ref<Button> button;
        Ref<RankListPage> page;
        Ref<Text> label;
        Ref<Image> light;
    };
    // Ties each type to its widgets; a further tab needs a row here as well as a click handler in
    // Start.
    const Tab tabs[] = {{RankType::AllRank, m_AllRankBtn, m_AllRankList, m_AllRankText, m_AllBgLight},
                        {RankType::WeekRank, m_WeekRankBtn, m_WeekRankList, m_WeekRankText, m_WeekBgLight},
                        {RankType::FriendRank, m_FriendRankBtn, m_FriendRankList, m_FriendRankText, m_FriendBgLight}};
    for (const Tab& tab : tabs) {
        const bool chosen = tab.type == type;
        // Each choice reorders the buttons among their siblings, so a tab must not be looked up by
        // its child position.
        if (chosen) tab.button->GetNode().SetAsLastSibling();
        // Pages are switched off and not destroyed, so a list that has loaded is still there when
        // its tab is chosen again.
        tab.page->GetNode().SetActive(chosen);
        tab.label->SetStyle(skin::LettersOn(tab.label->Style(), chosen ? skin::kTeal : skin::kInk,
                                            chosen ? SelectColor : NoSelectColor));
        tab.light->GetNode().SetActive(chosen);
    }
}

void RankListPanel::OnClickCloseBtn() {
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Click_RankList_Close);
    UIManager::Instance().CloseUI(kPath);
}

}  // namespace lumi
