/*
 * Fills the daily calendar screen and lets the chosen day be played. Start wires the buttons,
 * loads the day records, shares them with the calendar and picks up an award or gift left from
 * before. RefreshUI copies the calendar's selected date into m_CurrentDate, and the play button,
 * the stars, the month's totals and the day to play all follow from that. PlayCick reaches
 * LoadLevel directly, through Unlock or through a rewarded video, and SaveDailyData writes a
 * record to both the shared map and the database.
 */
#include "crossword/daily/DailyGamePanel.h"

#include <fmt/core.h>

#include <algorithm>

#include "crossword/daily/DailyDataMoudle.h"
#include "crossword/daily/DailyRewardBoxPanel.h"
#include "crossword/daily/DailyRules.h"
#include "crossword/daily/DailyWordRegion.h"
#include "data/player/PlayerDataModule.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frame/bus/EventManager.h"
#include "frame/dialogs/UIManager.h"
#include "frame/game/GameManager.h"
#include "frame/time/TimeUtil.h"
#include "frame/util/Util.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "services/ads/AdsWrapper.h"
#include "services/analytics/AnalyticsManager.h"

namespace lumi {

void DailyGamePanel::Start() {
    Listen(EventName::DAILY_GAME_DATE_REFRESH, this, &DailyGamePanel::RefreshUI);
    Listen(EventName::DAILY_GAME_PROGRESS_REFRESH, this, &DailyGamePanel::RefreshProgressInfo);
    PlayButton->AddListener({this, &DailyGamePanel::PlayCick});
    for (int i = 0; i < 3; ++i) {
        GiftButton[i]->AddListener({this, [this, i] { GiftClick(i); }});
        DayRewardText[i]->SetText(std::to_string(DailyRules::GiftCoins(i + 1)));
        // Scale 0 is what GiftClick takes for a closed tip, so the first tap opens it.
        GiftCoinTipObj[i]->SetLocalScale(0);
    }
    EmptyBtn->Get<Button>()->onClick.Add({this, &DailyGamePanel::EmptyBtnClick});
    // The order matters from here on: the calendar gets the records and is initialised before
    // RefreshUI asks it for the selected date, and RefreshProgressInfo counts stars for the date
    // that RefreshUI has stored.
    GetDailyDataDic(false);
    m_Calendar->SetDailyDataDic(m_DailyDataDic);
    m_Calendar->Init();
    RefreshUI();
    RefreshProgressInfo();
    const bool awardOwed = GiveOwedFullStarAward();
    if (DailyRewardBoxPanel::OwesCards()) UIManager::Instance().ShowUI(DailyRewardBoxPanel::kPath);
    // A gift is opened when a finished day's stars reach it; a game killed in between finds it due here. An owed award
    // looks for it once it closes.
    if (const int due = DueGift(); due != 0 && !awardOwed) OpenGift(due);
}

const DailyRecords& DailyGamePanel::GetDailyDataDic(bool IsforceFill) {
    if (m_DailyDataDic && !IsforceFill) return *m_DailyDataDic;
    m_DateTimeNow = DailyDataMoudle::Instance().GetCurrentTime();
    std::vector<std::string> keys;
    for (const int months : {-1, 1}) {
        for (const DateTime day : TimeUtil::AllDatesInAMonth(m_DateTimeNow, months)) {
            keys.push_back(DailyDataMoudle::GetDateKey(day));
        }
    }
    auto records = DBManager::Instance().QueryDailyData(keys);
    // A refill moves the new records into the existing map instead of making another, so a holder
    // of the same shared pointer sees them without being handed it again.
    if (m_DailyDataDic) {
        *m_DailyDataDic = std::move(records);
    } else {
        m_DailyDataDic = std::make_shared<DailyRecords>(std::move(records));
    }
    return *m_DailyDataDic;
}

// Null when the records are not loaded or hold nothing for the day. The pointer leads into the
// map, so don't keep it across a refill or across a save of the same key.
const DailyData* DailyGamePanel::Find(const std::string& key) const {
    if (!m_DailyDataDic) return nullptr;
    const auto found = m_DailyDataDic->find(key);
    return found == m_DailyDataDic->end() ? nullptr : &found->second;
}

void DailyGamePanel::RefreshUI() {
    m_CurrentDate = m_Calendar->getSelectDT();
    const DailyData* record = Find(DailyDataMoudle::GetDateKey(m_CurrentDate));
    // Days from the calendar's initial date to the chosen one: 0 for that date itself, -3 for
    // three days before, 2 for two days after. Above 0 the day lies ahead, so it has no play
    // button and shows no stars.
    const int days = (m_CurrentDate - m_Calendar->getInitDT()).Days();
    PlayButtonShow(days <= 0, record);
    RefreshPassProgressInfo(days > 0, record);
    // Choosing another day also closes any gift tip left open.
    EmptyBtnClick();
}

void DailyGamePanel::PlayButtonShow(bool show, const DailyData* record) {
    PlayButton->GetNode().SetActive(show);
    // Compared with the clock, not with the calendar's today: past midnight the old day needs a video too.
    const bool isToday = m_CurrentDate.Date() == DailyDataMoudle::Instance().GetCurrentTime();
    const bool isFree = isToday || (record && record->IsFree == 1);
    // PlayCick goes by whether this icon is showing, so it decides what a tap does as well as how
    // the button looks.
    VideoImg->SetActive(!isFree && !PlayerDataModule::Instance().WordPassIsGetPass());
}

// A day without a record, or one still ahead, shows 0 stars, and a stored count of 5 would show as
// 3.
void DailyGamePanel::RefreshPassProgressInfo(bool isFuture, const DailyData* record) {
    const int star = record && !isFuture ? std::clamp(record->Star, 0, 3) : 0;
    MonthText->SetText(Util::getMonthString(std::to_string(m_CurrentDate.Month())));
    DayText->SetText(std::to_string(m_CurrentDate.Day()));
    PassProgress->SetValue(static_cast<float>(star));
    ShowStar(star);
}

void DailyGamePanel::ShowStar(int star) {
    if (star < 0 || star > 3) return;
    for (int i = 0; i < 3; ++i) PanelStar(i)->SetSprite(i < star ? StarSelectedSprite : StarNormalSprite);
}

Ref<Image> DailyGamePanel::PanelStar(int index) const {
    return index == 0 ? Star1 : index == 1 ? Star2 : Star3;
}

// Sets the two totals that DueGift reads, so it must run after a change of stars or month and
// before a gift is looked for. With 40 of 93 stars the text reads 40/93.
void DailyGamePanel::RefreshProgressInfo() {
    m_PassStar = m_DailyDataDic ? DailyRules::MonthStars(*m_DailyDataDic, m_CurrentDate) : 0;
    m_AllStar = DailyRules::AllStars(m_CurrentDate);
    ProgressText->SetText(fmt::format("{}/{}", m_PassStar, m_AllStar));
    // The third gift's threshold is the month's whole total, so its label changes with the month,
    // while the other two keep theirs.
    Gift3Text->SetText(std::to_string(m_AllStar));
    // The maximum goes first, so that the value is set against this month's range and not the one
    // shown before.
    MonthlyProgress->SetMaxValue(static_cast<float>(m_AllStar));
    MonthlyProgress->SetValue(static_cast<float>(m_PassStar));
    for (int i = 0; i < 3; ++i) {
        // A box that is opening stays until it has paid.
        const bool opening = m_OpeningGift == i + 1;
        const bool shown = opening || !DailyDataMoudle::Instance().GetMonthReward(m_CurrentDate, i + 1);
        GiftButton[i]->GetNode().SetActive(shown);
        GiftClaimedMark[i]->SetActive(!shown);
    }
}

void DailyGamePanel::PlayCick() {
    const std::string key = DailyDataMoudle::GetDateKey(m_CurrentDate);
    const DailyData* stored = Find(key);
    // A day never played gets a fresh record with just its key filled in.
    DailyData record = stored ? *stored : DailyData{.Key = key};
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Daily_Play_Click);
    EmptyBtnClick();
    if (!VideoImg->ActiveSelf()) return LoadLevel(record);
    // The icon is hidden when it is drawn under a word pass, so a pass found here has come since
    // the last refresh. The day is then unlocked without a video.
    if (PlayerDataModule::Instance().WordPassIsGetPass()) return Unlock(record);
    if (AdsWrapper::Instance() && AdsWrapper::Instance()->IsRewardAdReady()) {
        // The day is the player's in the frame the video ends, even when the screen has gone by then; its puzzle opens
        // once the video has gone.
        const Ref<DailyGamePanel> self = this;
        DailyData free = record;
        // PlayOver stores the IsFree of the result it is given, so the record handed to the board
        // must carry the 1 too, or finishing the day could lock it again.
        free.IsFree = 1;
        const auto unlock = [self, free]() mutable {
            if (self) return self->SaveDailyData(free.Key, free.Star, free.Rewarded, free.Over, 1);
            // With the panel gone there is no shared map to update, so the unlocked day goes
            // straight to the database, where a later visit can read it.
            DBManager::Instance().SaveDailyDate(free, 0);
        };
        const auto play = [self, free] {
            if (self) self->LoadLevel(free);
        };
        // Neither action is tied to the panel, because the unlock has to be stored even without
        // it. That is why each tests self before using it.
        return GameManager::Instance()->ShowVideo(Action::Unowned(unlock), Action::Unowned(play),
                                                  NameOf(AdPlacement::Reward::Daily_Puzzle_Play));
    }
    ShowToast("Oops! The short video is not ready!");
}

// The unlock is stored with the day, so PlayButtonShow treats it as free from then on, even
// without a pass. Stars, Rewarded and Over are passed on unchanged.
void DailyGamePanel::Unlock(DailyData record) {
    record.IsFree = 1;
    LoadLevel(record);
    SaveDailyData(record.Key, record.Star, record.Rewarded, record.Over, 1);
}

// Does nothing when there is no current board or when it is of another kind.
void DailyGamePanel::LoadLevel(const DailyData& record) {
    if (auto* board = dynamic_cast<DailyWordRegion*>(WordRegionBase::Instance().Get())) board->LoadLevel(record);
}

// Replaces the day's whole record, so a caller that changes one field must pass the others on, as
// Unlock does. The calendar is given the map at the end because this call may have been the one to
// create it.
void DailyGamePanel::SaveDailyData(const std::string& Key, int Star, int Rewarded, int Over, int IsFree) {
    if (!m_DailyDataDic) GetDailyDataDic(false);
    DailyData record{.Key = Key, .Star = Star, .Rewarded = Rewarded, .Over = Over, .IsFree = IsFree};
    (*m_DailyDataDic)[Key] = record;
    DBManager::Instance().SaveDailyDate(record, 0);
    m_Calendar->SetDailyDataDic(m_DailyDataDic);
}

void DailyGamePanel::Fade(bool show, Action action) {
    show ? FadeIn(std::move(action)) : FadeOut(std::move(action));
}

// Starts from fully transparent, even if a fade-out was only halfway. That fade-out is killed
// because its completion would switch the panel off again.
void DailyGamePanel::FadeIn(Action action) {
    GetNode().SetActive(true);
    auto& group = GetNode().GetOrAdd<CanvasGroup>();
    group.SetAlpha(0);
    m_Fade.Kill();
    m_Fade = FadeTo(Ref<CanvasGroup>(group), 1, 0.4f).OnComplete(std::move(action));
}

// Starts from the present alpha, so a fade-in cut short does not jump to full first.
void DailyGamePanel::FadeOut(Action action) {
    auto& group = GetNode().GetOrAdd<CanvasGroup>();
    m_Fade.Kill();
    m_Fade = FadeTo(Ref<CanvasGroup>(group), 0, 0.4f)
                 .SetEase(Ease::InBack)
                 .OnComplete({this, [this, action = std::move(action)] {
                                  // The action runs while the panel is still active; only then is
                                  // the node switched off.
                                  action();
                                  GetNode().SetActive(false);
                              }});
}

}  // namespace lumi
