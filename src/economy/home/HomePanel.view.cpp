/*
 * Builds the home screen as a tree of nodes under one canvas and stores its widgets in the
 * HomePanel that sits on that canvas. BuildHomeScene makes the canvas and the panel first, because
 * the later steps write into the panel's fields; SideButton and BuildCalendar are its helpers. No
 * click handlers are attached and no player data is read here, so a caption such as "LEVEL 1" is a
 * starting value.
 */
#include "economy/home/HomePanel.h"
#include "crossword/widgets/Iridel.h"
#include "crossword/widgets/MoneyButton.h"
#include "economy/pass/WordPassButton.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "frame/widgets/Buttons.h"
#include "frame/widgets/RemindMark.h"

namespace lumi {
namespace {

/// The feature buttons stand in two columns beside the points, as far in from the edges as the top bar's buttons.
constexpr float kColumnX = 104;
constexpr float kUpperRowY = 330;
constexpr float kLowerRowY = 100;
// Counted up from the canvas's bottom edge, while the two rows above count from the middle of the
// 1080 by 1920 frame.
constexpr float kBottomRowY = 190;
constexpr float kBottomRowX = 300;

Placed<lumi::Button> SideButton(const NodeRef& parent, std::string name, std::string_view icon, std::string caption,
                                Vector2 anchor, float x, float y) {
    return skin::RoundButton(parent, std::move(name), icon, std::move(caption)).At(anchor, x, y);
}

/// A tear-off calendar leaf with the month above the day.
void BuildCalendar(HomePanel& panel, const NodeRef& button) {
    // With its centre 74 in from the button's left edge, the leaf covers 24 to 124. The band takes
    // the leaf's top 40 and the day spans 2 to 58 from its bottom, so the two don't overlap.
    const auto leaf = skin::Card(button, "Calendar", kWhite, 14).Size(100, 100).At(kLeft, 74, 0);
    const auto band = skin::Card(leaf, "Band", skin::kCoral, 14).Size(100, 40).At(kTop, 0, -20);
    panel.DailyMonthText =
        skin::Label(band, "DailyMonthText", skin::LettersOn(skin::kLight.Sized(30), skin::kCoral)).Stretch(4, 0, 4, 0);
    panel.DailyDayText = skin::Label(leaf, "DailyDayText", skin::kAmount.Sized(44)).Size(92, 56).At(kBottom, 0, 30);
}

}  // namespace

void BuildHomeScene(Node& root) {
    const auto canvas = Make<Canvas>(root, "Canvas");
    HomePanel& panel = *canvas.With<HomePanel>();
    panel.m_CanvasGroup = canvas.With<CanvasGroup>();

    panel.SettingBtn =
        skin::SymbolButton(canvas, "SettingBtn", "settings").At(kTopLeft, skin::kTopBarInset, -skin::kTopBarInset);
    panel.ShopBtn = MakeMoneyButton(canvas, "ShopBtn").Tagged("MoneyPanel");

    // A frame of fixed size: the side columns keep their distance to the title and the buttons on
    // a wider canvas, because they hang on this frame's edges and not on the screen's.
    const auto middle = Group(canvas, "Middle").Size(1080, 1920);
    skin::Label(middle, "Title", skin::LettersOnPicture(skin::kDisplay.Sized(170)), "Lumivane")
        .Size(900, 200)
        .At(0, 560);
    panel.m_Iridel = MakeIridel(middle, "Iridel").At(0, 200).Scaled(0.82f);

    panel.WeeklySignInBtn = SideButton(middle, "WeeklySignInBtn", "🗓", "Sign-in", kLeft, kColumnX, kUpperRowY);
    panel.m_WeeklySignInMark = MakeRemindMark(panel.WeeklySignInBtn, "WeeklySignInMark");
    panel.RankListBtn = SideButton(middle, "RankListBtn", "🏆", "Ranks", kLeft, kColumnX, kLowerRowY);
    panel.ActivityBtn = SideButton(middle, "ActivityBtn", "🎪", "Events", kRight, -kColumnX, kUpperRowY);
    panel.m_EventMark = MakeRemindMark(panel.ActivityBtn, "EventMark");
    // WordPassButton finds this node by its tag and starts the flying experience icons from it.
    // Without the tag they would start from the zero position.
    panel.m_TaskBtn = SideButton(middle, "TaskBtn", "📋", "Tasks", kRight, -kColumnX, kLowerRowY).Tagged("TaskBtn");
    panel.m_TaskCanRewardMark = MakeRemindMark(panel.m_TaskBtn, "TaskCanRewardMark");

    const auto level = skin::Button(middle, "LevelBtn", "LEVEL 1", skin::kGreen, {640, 168}).At(0, -300);
    level.With<CanvasGroup>();
    panel.LevelBtn = level;
    panel.LevelText = skin::CaptionOf(level);
    panel.LevelText->SetFontSize(76);

    const auto daily = skin::Button(middle, "DailyGameBtn", "Daily Puzzle", skin::kTeal, {640, 132}).At(0, -510);
    daily.With<CanvasGroup>();
    panel.DailyGameBtn = daily;
    // Starts the caption 140 in, which leaves 16 between it and the calendar leaf that ends at
    // 124.
    skin::CaptionOf(daily)->GetNode().SetOffsets({140, 0}, {-40, 0});
    BuildCalendar(panel, daily);

    // The bottom row hangs on the canvas itself, so it follows the screen's lower edge when the
    // canvas is taller than the frame.
    panel.m_ExploreBtn = SideButton(canvas, "ExploreBtn", "🧭", "Explore", kBottom, -kBottomRowX, kBottomRowY);
    panel.m_WordPassBtn = MakeWordPassButton(canvas, "WordPassBtn").At(kBottom, 0, kBottomRowY);
    panel.UserBtn = SideButton(canvas, "UserBtn", "👩", "Profile", kBottom, kBottomRowX, kBottomRowY);
}

}  // namespace lumi
