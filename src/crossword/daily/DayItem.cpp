/*
 * Paints one cell of the month calendar from a date and that day's record. SetDayUI sets the whole
 * visible state on each call, so nothing of a former date shows when a cell is used again.
 */
#include "crossword/daily/DayItem.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace lumi {
namespace {

bool SameDay(DateTime a, DateTime b) {
    return a.Date() == b.Date();
}

}  // namespace

void DayItem::SetDayUI(DateTime dateTime, DateTime selectDT, DateTime initDT, const DailyData* dailyData) {
    m_DateTime = dateTime;
    const bool inMonth = dateTime.Year() == selectDT.Year() && dateTime.Month() == selectDT.Month();
    const bool selected = SameDay(dateTime, selectDT);
    const bool future = (dateTime - initDT).Days() > 0;

    // The selected day wins over the other states, for the number as for the background.
    BgImage->SetColor(selected ? BgSelectedColor : inMonth ? BgNormalColor : BgDisabledColor);
    DayText->SetColor(selected ? FontSelectedColor : future ? FontFutureColor : FontNormalColor);
    DayText->SetText(std::to_string(dateTime.Day()));
    DayText->SetActive(inMonth);
    ClickButton->SetEnabled(inMonth);

    if (inMonth && !future) {
        // A day without a record shows 0 stars. The clamp matters because ShowStar would leave the
        // old sprites for a count out of range: 5 becomes 3.
        ShowStar(dailyData ? std::clamp(dailyData->Star, 0, 3) : 0, true);
        FinishImage->SetActive(dailyData && dailyData->Over == 1);
    } else {
        StarGroup->SetActive(false);
        FinishImage->SetActive(false);
    }
}

void DayItem::ShowStar(int count, bool showGroup) {
    StarGroup->SetActive(showGroup);
    if (!showGroup || count < 0 || count > 3) return;
    const Ref<Image> stars[] = {Star1, Star2, Star3};
    // A count of 2 lights Star1 and Star2 and leaves Star3 plain.
    for (int i = 0; i < 3; ++i) stars[i]->SetSprite(i < count ? StarSelectedSprite : StarNormalSprite);
}

void DayItem::SetStarSelected(Image& image) const {
    image.SetSprite(StarSelectedSprite);
}

}  // namespace lumi
