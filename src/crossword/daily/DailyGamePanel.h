#pragma once

#include <array>
#include <memory>
#include <string>

#include "crossword/daily/Calendar.h"
#include "engine/draw/Sprite.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace lumi {

class Animator;
class ButtonTouchEffect;
class CanvasGroup;
class DayItem;
class Image;
class ParticleSystem;
class Slider;
class TaskShowGetReward;
class Text;
struct EventInfo;

/// The calendar half of the daily scene: the month calendar, the chosen day with its stars, the month's stars with
/// three gift boxes, and the play button. It decides whether a day may be played (today always, another past day once
/// a video or the word pass has unlocked it), and takes each day's result: it stores it, lets the new stars fly onto
/// the calendar and pays the full-star award and the monthly gifts. Each group of private members below has a source
/// file of its own.
class DailyGamePanel : public Component {
public:
    static constexpr float STAR_JUMP_DURATION = 0.6f;
    static constexpr float PROGRESS_DURATION = 0.3f;

    /// The records of the month before and this one, read once; `IsforceFill` reads them again.
    const DailyRecords& GetDailyDataDic(bool IsforceFill);
    /// The board's report of a day's end; a day left unfinished changes nothing.
    void PlayOver(DailyData Data);
    /// The calendar shows or goes, then the action runs.
    void Fade(bool show, Action action);
    void SaveDailyData(const std::string& Key, int Star, int Rewarded, int Over, int IsFree);
    void CheckPassReward(bool isFullStar);
    void DailyFullStarAwardClose();

    Ref<Calendar> m_Calendar;
    Ref<ButtonTouchEffect> PlayButton;
    Ref<Node> VideoImg;
    Ref<Node> ScreenButton;
    Ref<Node> EmptyBtn;

    Ref<Text> MonthText;
    Ref<Text> DayText;
    Ref<Slider> PassProgress;
    Ref<Image> Star1;
    Ref<Image> Star2;
    Ref<Image> Star3;
    Sprite StarNormalSprite;
    Sprite StarSelectedSprite;
    Template FlyStarObj;
    /// Where stars fly, over everything of the screen.
    Ref<Node> m_FlyParent;

    Ref<Text> ProgressText;
    Ref<Slider> MonthlyProgress;
    std::array<Ref<ButtonTouchEffect>, 3> GiftButton;
    std::array<Ref<Animator>, 3> GiftAnimator;
    std::array<Ref<Node>, 3> GiftLight;
    std::array<Ref<ParticleSystem>, 3> m_OpenParticle;
    std::array<Ref<Node>, 3> GiftCoinTipObj;
    std::array<Ref<Text>, 3> DayRewardText;
    /// Where a claimed gift stood.
    std::array<Ref<Node>, 3> GiftClaimedMark;
    Ref<Text> Gift3Text;
    Ref<TaskShowGetReward> m_TaskShowGetReward;

protected:
    void Start() override;

private:
    // Showing the chosen day and the month.
    void RefreshUI();
    void PlayButtonShow(bool show, const DailyData* record);
    void RefreshPassProgressInfo(bool isFuture, const DailyData* record);
    void ShowStar(int star);
    void RefreshProgressInfo();
    const DailyData* Find(const std::string& key) const;
    void PlayCick();
    void Unlock(DailyData record);
    /// On the board of this scene.
    void LoadLevel(const DailyData& record);
    void FadeIn(Action action);
    void FadeOut(Action action);

    // A result's stars.
    void PlayPassGameAnim(const std::string& key, int oldStar, int Star);
    Tween GetPassTween(DayItem& dayItem, int endValue);
    void PlayStarAnim(Image& panelStar, Image& cellStar, Ref<DayItem> dayItem);
    void StarsLanded(int Star);
    /// The award for a third star is owed from the moment the star is stored until its dialog has been shown out.
    static void OweFullStarAward(const std::string& key);
    /// On a visit: opens the award that an earlier one did not live to offer. False when none was owed.
    bool GiveOwedFullStarAward();
    void OpenFullStarAward();
    Ref<Image> PanelStar(int index) const;

    // The monthly gifts and their tips.
    void GiftClick(int index);
    void EmptyBtnClick();
    void OpenGift(int level);
    /// The gift that the month's stars have reached and that is not yet claimed, from 1, or 0.
    int DueGift() const;
    void GiftOpened(int level);
    void PayGift(int level);
    void StopGiftBoxOpenAnim(int index);

    std::shared_ptr<DailyRecords> m_DailyDataDic;
    DateTime m_CurrentDate;
    DateTime m_DateTimeNow;
    int m_PassStar = 0;
    int m_AllStar = 0;
    /// The gift whose box is opening, from 1, or 0; another waits until it has paid.
    int m_OpeningGift = 0;
    Sequence m_StarSequence;
    Tween m_Fade;
};

}  // namespace lumi
