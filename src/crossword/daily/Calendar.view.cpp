/*
 * Builds the node trees of the calendar card and of one day cell, and hands the parts to the
 * fields of Calendar and DayItem. MakeCalendar makes no cells itself: it leaves BuildDayItem as
 * the template from which Calendar::Init later fills the grid. The weekday row and the grid share
 * kCell and kGap, which keeps their columns in line.
 */
#include "crossword/daily/Calendar.h"
#include "crossword/daily/DailyViews.h"
#include "crossword/daily/DayItem.h"
#include "engine/ui/Layout.h"
#include "frame/widgets/Buttons.h"

namespace lumi {
namespace {

/// A finger's touch high; seven of them and their gaps fill the card's width.
constexpr Vector2 kCell{132, 120};
// Seven cells and six gaps take 7 * 132 + 6 * 6 = 960, which leaves 20 on either side of the 1000
// wide card.
constexpr float kGap = 6;
/// The weekend's coral, deepened to read on the cream panel.
constexpr Color kWeekendInk = skin::kCoral.Shaded(0.8f);
// Sunday comes first, as in the rows that CalendarData::Days returns; the two orders must change
// together.
constexpr const char* kWeekdays[] = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};

/// A teal disc with an arrow, on the calendar's cream.
Placed<Button> MonthButton(const NodeRef& parent, std::string name, std::string_view symbol) {
    const auto button = skin::Pressable(parent, std::move(name), {96, 96});
    skin::Pill(button, "Face", skin::kTeal).Stretch();
    skin::Symbol(button, "Icon", symbol, 64);
    return button;
}

}  // namespace

void BuildDayItem(Node& root) {
    root.SetName("DayItem");
    auto& day = root.Add<DayItem>();
    root.SetSizeDelta(kCell);
    day.BgImage = skin::Card(root, "BgImage", skin::kSand, 26).Stretch();
    // The button sits on the background's node, so that image has to be a raycast target for the
    // cell to take taps.
    day.ClickButton = day.BgImage->GetNode().Add<Button>();
    day.BgImage->SetRaycastTarget(true);
    day.DayText = skin::Label(root, "DayText", skin::kAmount.Sized(46)).Size(110, 56).At(0, 20);
    const auto stars = Group(root, "StarGroup").Size(120, 36).At(0, -36);
    day.StarGroup = stars;
    // Pointers to the three fields let one loop both build the stars and bind them, in order from
    // left to right at x = -36, 0 and 36.
    Ref<Image>* const slots[] = {&day.Star1, &day.Star2, &day.Star3};
    for (int i = 0; i < 3; ++i)
        *slots[i] = skin::Icon(stars, "Star" + std::to_string(i + 1), "star_empty", 34).At(36.0f * (i - 1), 0);
    day.FinishImage = skin::Tick(root, "FinishImage", 40).At(kTopRight, -14, -14);

    // The cell gets its whole palette and both star pictures here; which of them a date shows is
    // settled later, through SetDayUI.
    day.BgNormalColor = skin::kSand;
    day.BgSelectedColor = skin::kTeal;
    day.BgDisabledColor = skin::kSand.WithAlpha(0.35f);
    day.FontNormalColor = skin::kInk;
    day.FontFutureColor = skin::kSlate;
    day.FontSelectedColor = kWhite;
    day.StarNormalSprite = skin::IconSprite("star_empty");
    day.StarSelectedSprite = skin::IconSprite("star");
}

Placed<Calendar> MakeCalendar(const NodeRef& parent, std::string name) {
    const auto card = skin::Panel(parent, std::move(name)).Size(1000, kCalendarHeight);
    Calendar& calendar = card->Add<Calendar>();

    const auto head = Group(card, "Head").Size(920, 120).At(kTop, 0, -70);
    calendar.LastButton = MonthButton(head, "LastButton", "chevron_left").At(kLeft, 60, 0);
    calendar.NextButton = MonthButton(head, "NextButton", "chevron_right").At(kRight, -60, 0);
    calendar.TitleText = skin::Label(head, "TitleText", skin::kHeading.Sized(60)).Size(400, 80);

    const auto weeks = Group(card, "WeeksGameObejct").Size(7 * kCell.x + 6 * kGap, 50).At(kTop, 0, -160);
    calendar.WeeksGameObejct = weeks;
    for (int i = 0; i < 7; ++i) {
        // Centres the names on the middle one: i = 0 gives 138 * -3 = -414 and i = 6 gives 414.
        // The grid's first column has the same centre, -480 + 66.
        const float x = (kCell.x + kGap) * (static_cast<float>(i) - 3);
        skin::Label(weeks, kWeekdays[i], skin::kNote.Sized(32).Colored(i == 0 || i == 6 ? kWeekendInk : skin::kUmber),
                    kWeekdays[i])
            .Size(kCell.x, 44)
            .At(x, 0);
    }

    // Six rows and five gaps make 6 * 120 + 5 * 6 = 750 in height. The pivot at the top makes -190
    // the grid's upper edge, from which the rows run down.
    calendar.DaysGameObejct =
        Make<GridLayout>(card, "DaysGameObejct", GridOptions{.cellSize = kCell, .spacing = {kGap, kGap}, .columns = 7})
            .Size(7 * kCell.x + 6 * kGap, 6 * kCell.y + 5 * kGap)
            .At(kTop, 0, -190)
            .Pivot(kTop);
    calendar.DayPrefab = BuildDayItem;
    return calendar;
}

}  // namespace lumi
