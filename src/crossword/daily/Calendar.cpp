/*
 * Keeps a selected day and redraws a fixed pool of cells around its month. Cell taps and the two
 * arrows change m_selectDT first, then refresh the cells, and raise their events last, so that
 * listeners on the bus find the new date and the new grid. The records are read at each refresh
 * and never changed here.
 */
#include "crossword/daily/Calendar.h"

#include "crossword/daily/DailyDataMoudle.h"
#include "crossword/daily/DayItem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/audio/AudioModule.h"
#include "frame/bus/EventManager.h"
#include "frame/dialogs/UIManager.h"
#include "frame/util/Util.h"

namespace lumi {

void Calendar::Awake() {
    m_selectDT = DailyDataMoudle::Instance().GetCurrentTime();
    m_InitDT = DailyDataMoudle::Instance().GetCurrentTime();
}

void Calendar::Start() {
    NextButton->onClick.Add({this, &Calendar::OnNextButtonClick});
    LastButton->onClick.Add({this, &Calendar::OnLastButtonClick});
}

void Calendar::Init() {
    // The cells are made once; a later call finds the pool filled and just redraws.
    if (_daysPool.empty()) DayGenerator(DayPrefab, *DaysGameObejct);
    Refresh();
}

void Calendar::Refresh() {
    RefreshCalendar();
    RefreshTimeButtonContent();
}

void Calendar::RefreshCalendar() {
    RefreshDays(m_calendarData.Days(m_selectDT));
}

void Calendar::RefreshTimeButtonContent() {
    TitleText->SetText(Util::getMonthString(std::to_string(m_selectDT.Month())));
}

DayItem* Calendar::GetDayItem(const std::string& key) const {
    // The grid also holds days of the neighbouring months, so a key from one of those can be found
    // too.
    for (const Ref<DayItem>& day : _daysPool) {
        if (day && DailyDataMoudle::GetDateKey(day->GetDateTime()) == key) return day.Get();
    }
    return nullptr;
}

void Calendar::DayGenerator(const Template& dayPrefab, Node& parent) {
    for (int i = 0; i < CalendarData::kCells; ++i) {
        auto& day = Instantiate<DayItem>(dayPrefab, parent);
        day.GetNode().SetLocalScale(1);
        // The handler keeps the cell's index and not a date, because the same cell stands for
        // another date once the month changes.
        day.ClickButton->onClick.Add({this, [this, i] { OnDayClick(i); }});
        _daysPool.emplace_back(day);
    }
}

void Calendar::RefreshDays(const std::vector<DateTime>& dateTimes) {
    for (std::size_t i = 0; i < _daysPool.size() && i < dateTimes.size(); ++i) {
        // Stays null when no records were handed over or the day has none; SetDayUI is called
        // either way.
        const DailyData* record = nullptr;
        if (m_DailyDataDic) {
            const auto found = m_DailyDataDic->find(DailyDataMoudle::GetDateKey(dateTimes[i]));
            if (found != m_DailyDataDic->end()) record = &found->second;
        }
        _daysPool[i]->SetDayUI(dateTimes[i], m_selectDT, m_InitDT, record);
    }
}

void Calendar::OnDayClick(int index) {
    PlaySound("click");
    const DateTime date = _daysPool.at(index)->GetDateTime();
    if (date.Date() == m_selectDT.Date()) return;
    m_selectDT = date;
    // Subscribers run before the redraw: getSelectDT already gives the new day, while the cells
    // still show the old selection.
    m_onDayClickEvent(date);
    Refresh();
    Raise(EventName::DAILY_GAME_DATE_REFRESH);
}

void Calendar::OnNextButtonClick() {
    PlaySound("click");
    // The month number alone is compared. With today in January and December shown, 12 differs
    // from 1, so the step forward is allowed.
    if (m_selectDT.Month() == m_InitDT.Month()) return ShowToast("You can not view the next month");
    ChangeMonth(1);
}

void Calendar::OnLastButtonClick() {
    PlaySound("click");
    if (m_selectDT.Month() != m_InitDT.Month()) return ShowToast("You can not view the previous month");
    ChangeMonth(-1);
}

void Calendar::ChangeMonth(int months) {
    m_selectDT = m_selectDT.AddMonths(months);
    Refresh();
    Raise(EventName::DAILY_GAME_DATE_REFRESH);
    Raise(EventName::DAILY_GAME_PROGRESS_REFRESH);
}

}  // namespace lumi
