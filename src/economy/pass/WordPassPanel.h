#pragma once

#include <vector>

#include "economy/pass/PassCells.h"
#include "engine/motion/Routine.h"
#include "engine/platform/DateTime.h"
#include "engine/scene/Scene.h"
#include "frame/dialogs/FullScreenDialog.h"

namespace lumi {

class PassInfoItem;
class ScrollView;
class Slider;
class WordPassShowGetReward;
class WordPassShowReward;
struct EventInfo;

/// The word pass of this season: its time left, the progress to the next pass level, and the ladder of 31 rows of
/// paid and free rewards.
class WordPassPanel : public FullScreenDialog {
public:
    static constexpr auto kPath = "Prefabs/WordPassPanel";
    static constexpr auto kSaleDialogPath = "Prefabs/WordPassSaleDialog";
    /// The height of one row, by which the ladder scrolls to a row.
    static constexpr float kRowPitch = 364;

    WordPassPanel() { m_CloseSlide = CloseSlide::AroundAnimations; }

    void UpdateProgress();
    void Show(const EventInfo& info);
    void ShowPreviewReward(const PassRewardMessage& message, bool isPass, Vector2 position);
    void ShowGetReward(const GameRewardList& list, Action callback);

    Ref<Node> m_PassIconRect;
    Ref<Text> m_SeasonText;
    Ref<Text> m_RemainTime;
    Ref<Slider> m_LevelProgress;
    Ref<Text> m_NextLevel;
    Ref<Text> m_ExpProgress;
    Ref<ButtonTouchEffect> m_GetPassBtn;
    Ref<ScrollView> m_ScrollRect;
    Ref<Node> m_ItemParent;
    Template m_PassItemPrefab;
    Ref<WordPassShowReward> m_PreviewReward;
    Ref<WordPassShowGetReward> m_PassShowGetReward;
    std::vector<Ref<PassInfoItem>> m_PassItemList;

protected:
    void OnShow(const Params& params) override;
    void Start() override;
    void OnShowOver() override;
    void OnCloseOver() override;

private:
    void BuildRows();
    void ScrollToShowIndex();
    void OnScrollValueChanged();
    void OnClickGetPassBtn();
    Routine PlaySeasonCountDown();

    /// The season whose countdown runs; 0 before the first.
    int m_SeasonLevel = 0;
    DateTime m_EndTime;
    RoutineHandle m_CDCoroutine;
};

/// How far down the ladder opens: to the row before the first that waits for the player, or the top.
float PassScrollOffset(int showIndex, bool isOwned, float viewHeight);

/// "Ends in 3d 4h 5m".
std::string PassRemainText(TimeSpan left);

void BuildWordPassPanel(Node& root);

}  // namespace lumi
