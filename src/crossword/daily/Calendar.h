#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "crossword/daily/CalendarData.h"
#include "data/database/DBManager.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace lumi {

class Button;
class DayItem;
class Node;
class Text;

/// The daily records by day key, which the calendar screen keeps up to date and the calendar shows.
using DailyRecords = std::map<std::string, DailyData>;

/// The month calendar of the daily puzzle: 42 day cells around the shown month, with each day's stars, a selected
/// day, and the way between this month and the one before. Every change goes out on the bus:
/// `DAILY_GAME_DATE_REFRESH` for another day, and after it `DAILY_GAME_PROGRESS_REFRESH` for another month.
class Calendar : public Component {
public:
    Signal<DateTime>& onDayClick() { return m_onDayClickEvent; }

    /// Today when the calendar was made; it stays so for the life of the scene.
    DateTime getInitDT() const { return m_InitDT; }
    DateTime getSelectDT() const { return m_selectDT; }

    void SetDailyDataDic(std::shared_ptr<const DailyRecords> dic) { m_DailyDataDic = std::move(dic); }
    /// Once, after the records have been handed over.
    void Init();
    void Refresh();
    void RefreshCalendar();
    void RefreshTimeButtonContent();
    /// The shown cell of that day; null when the day is not in the grid.
    DayItem* GetDayItem(const std::string& key) const;
    const std::vector<Ref<DayItem>>& Days() const { return _daysPool; }

    void OnNextButtonClick();
    void OnLastButtonClick();

    Ref<Text> TitleText;
    Ref<Node> DaysGameObejct;
    Ref<Node> WeeksGameObejct;
    Ref<Button> NextButton;
    Ref<Button> LastButton;
    Template DayPrefab;

protected:
    void Awake() override;
    void Start() override;

private:
    void DayGenerator(const Template& dayPrefab, Node& parent);
    void RefreshDays(const std::vector<DateTime>& dateTimes);
    void OnDayClick(int index);
    void ChangeMonth(int months);

    Signal<DateTime> m_onDayClickEvent;
    DateTime m_selectDT;
    DateTime m_InitDT;
    CalendarData m_calendarData;
    std::vector<Ref<DayItem>> _daysPool;
    std::shared_ptr<const DailyRecords> m_DailyDataDic;
};

}  // namespace lumi
