/*
 * Builds the daily calendar screen as a tree of nodes and fills in the references that the panel's
 * code works with. MakeDailyGamePanel lays it out from back to front: the area that closes tips,
 * the centred column of cards, the layer for flying stars, the reward pop-up and the tap blocker.
 * AddSelectedDay and AddMonthProgress fill two of the cards, and MakeGiftBox gives each gift an
 * animator. The gift code plays that animator by name, so "giftbox_open_anim 0" and "Play" must
 * read the same in both places.
 */
#include "crossword/daily/DailyGamePanel.h"
#include "crossword/daily/Calendar.h"
#include "crossword/daily/DailyViews.h"
#include "economy/tasks/TaskShowGetReward.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Animator.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "frame/widgets/Buttons.h"
#include "skin/Effects.h"

namespace lumi {
namespace {

// The gifts' places are worked out from this width, so they keep to the bar when it changes.
constexpr float kBarWidth = 780;
/// From the title's top to the play button's foot; the column stands in the middle of any screen.
constexpr float kColumnHeight = 1736;
// Box and lid colours are paired by index, and the index is the gift's level less one.
constexpr const char* kGiftColors[] = {"gift_box", "gift_box_blue", "gift_box_red"};
constexpr const char* kLidColors[] = {"gift_lid", "gift_lid_blue", "gift_lid_red"};

// PlayStarAnim shrinks the star to half after its jump, so it ends 45 units wide on the calendar.
void BuildFlyStar(Node& root) {
    root.SetName("FlyStar");
    root.SetSizeDelta({90, 90});
    skin::Trail(root, "Trail")->SetColor(skin::kAmber);
    skin::Icon(root, "Star", "star", 90);
}

/// The day in large type over its three stars and their bar.
void AddSelectedDay(DailyGamePanel& panel, const NodeRef& parent) {
    const auto card = skin::Panel(parent, "DayCard").Size(1000, 200);
    const auto date = skin::Card(card, "Date", skin::kCoral, 28).Size(160, 164).At(kLeft, 110, 0);
    panel.MonthText = skin::Label(date, "MonthText", skin::LettersOn(skin::kLight.Sized(40), skin::kCoral))
                          .Size(150, 50)
                          .At(kTop, 0, -36);
    panel.DayText =
        skin::Label(date, "DayText", skin::LettersOn(skin::kTitle.Sized(84), skin::kCoral)).Size(150, 100).At(0, -20);

    const auto stars = Group(card, "Stars").Size(600, 180).At(110, 0);
    // The bar's range is 3, one unit per star, so PassProgress takes a star count as its value.
    const auto bar = skin::ProgressBar(stars, "PassProgress", 3, skin::kAmber, skin::kSand).Size(520, 30).At(0, -58);
    panel.PassProgress = bar;
    // Pointers to the panel's own members let one loop fill all three. The stars stand at -170, 0
    // and 170, with the middle one larger and higher: 120 wide at height 26 against 100 at 14.
    Ref<Image>* const slots[] = {&panel.Star1, &panel.Star2, &panel.Star3};
    for (int i = 0; i < 3; ++i) {
        *slots[i] = skin::Icon(stars, "Star" + std::to_string(i + 1), "star_empty", i == 1 ? 120 : 100)
                        .At(170.0f * static_cast<float>(i - 1), i == 1 ? 26 : 14);
    }
    panel.StarNormalSprite = skin::IconSprite("star_empty");
    panel.StarSelectedSprite = skin::IconSprite("star");
    // The builder itself serves as the template, from which PlayStarAnim makes a new star for each
    // flight.
    panel.FlyStarObj = BuildFlyStar;
}

/// A box that shakes, swells and throws off its lid on "Play"; "giftbox_open_anim 0" is the closed box.
Ref<Animator> MakeGiftBox(const NodeRef& parent, int index) {
    const Ref<Node> box = Group(parent, "Box").Size(130);
    skin::Icon(box, "Base", kGiftColors[index], 130);
    const Ref<Node> lid = skin::Icon(box, "Lid", kLidColors[index], 130);
    // Puts back all that the open state changes: the box's scale and rotation, and the lid's place
    // and tilt. It adds nothing to the timeline, so there is no movement to wait for. A change to
    // the open state that touches another property needs its reset here.
    const auto closed = [box, lid](const Sequence&) {
        box->SetLocalScale(1);
        box->SetRotation(0);
        lid->SetAnchoredPosition({0, 0});
        lid->SetRotation(0);
    };
    // The box shakes for 0.35 seconds; then the swelling and the lid's flight run together, the
    // longer of them for 0.25. That makes 0.6 seconds, which fits into the 0.8 that OpenGift waits
    // before GiftOpened resets the box.
    const auto open = [box, lid](const Sequence& timeline) {
        timeline.Append(ShakeRotation(box, 0.35f, 14, 14))
            .Append(ScaleTo(box, 1.35f, 0.2f).SetEase(Ease::OutBack))
            .Join(MoveTo(lid, Space::Anchored, {40, 80}, 0.25f))
            .Join(RotateTo(lid, -30, 0.25f));
    };
    auto& animator = box->Add<Animator>().AddState("giftbox_open_anim 0", closed).AddState("open", open);
    animator.AddTrigger("Play", "open");
    // Stays off until OpenGift enables it; StopGiftBoxOpenAnim turns it off again.
    animator.SetEnabled(false);
    return animator;
}

/// The month's stars on a bar, with the three gifts standing at their thresholds.
void AddMonthProgress(DailyGamePanel& panel, const NodeRef& card) {
    const auto head = Group(card, "Head").Size(900, 60).At(kTop, 0, -42);
    skin::Icon(head, "Star", "star", 56).At(kLeft, 28, 0);
    skin::Label(head, "Title", skin::kAmount.Sized(40), "Stars this month").Size(440, 56).At(kLeft, 290, 0);
    panel.ProgressText = skin::Label(head, "ProgressText", skin::kHeading.Sized(48)).Size(220, 60).At(kRight, -110, 0);

    // The 93 is a starting range, which RefreshProgressInfo replaces with the chosen month's
    // total.
    const auto bar =
        skin::ProgressBar(card, "MonthlyProgress", 93, skin::kAmber, skin::kSand).Size(kBarWidth, 40).At(-40, -40);
    panel.MonthlyProgress = bar;
    // The first two stand where 30 and 60 of a 31-day month's 93 stars are; the third at the end.
    const float places[] = {kBarWidth * 30 / 93, kBarWidth * 60 / 93, kBarWidth};
    // Measured from the bar's left end, the gifts stand at about 251.6, 503.2 and 780. These
    // places are fixed when the screen is built and do not shift for a shorter month.
    for (int i = 0; i < 3; ++i) {
        const auto slot = Group(bar, "Gift" + std::to_string(i + 1)).Size(130).At(kLeft, places[i], 6);
        // The light belongs to the slot and comes before the button, so it glows behind the box.
        panel.GiftLight[i] = skin::Halo(slot, "Light", 300).Hidden();
        panel.m_OpenParticle[i] = skin::SparkleBurst(slot, "OpenParticle", 220);
        const auto button = skin::Pressable(slot, "Gift" + std::to_string(i + 1) + "Button", {124, 124});
        panel.GiftButton[i] = button;
        panel.GiftAnimator[i] = MakeGiftBox(button, i);
        // A child of the slot and not of the button, because the button is switched off once its
        // gift is claimed and would take the mark with it.
        panel.GiftClaimedMark[i] = skin::Tick(slot, "Claimed", 76).Hidden();
        const auto need = skin::Pill(slot, "Need", skin::kTeal).Size(96, 46).At(0, -66);
        // The third label starts empty, since its number depends on the month; RefreshProgressInfo
        // writes it through Gift3Text.
        const auto needText = skin::Label(need, "NeedText", skin::LettersOn(skin::kLight.Sized(32), skin::kTeal),
                                          i == 0   ? "30"
                                          : i == 1 ? "60"
                                                   : "")
                                  .Stretch(8, 0, 8, 0);
        if (i == 2) panel.Gift3Text = needText;

        // Built at full size; Start shrinks it to 0 and fills in its number of coins.
        const auto tip = skin::Popup(slot, "GiftCoinTip" + std::to_string(i + 1) + "Obj", {230, 100}).At(0, 100);
        panel.GiftCoinTipObj[i] = tip;
        skin::Icon(tip, "Coin", "coin", 60).At(kLeft, 48, 0);
        panel.DayRewardText[i] = skin::Label(tip, "Day" + std::to_string(10 * (i + 1)) + "RewardText", skin::kAmount)
                                     .Size(130, 60)
                                     .At(kLeft, 150, 0);
    }
}

}  // namespace

Placed<DailyGamePanel> MakeDailyGamePanel(const NodeRef& parent, std::string name) {
    // The panel's component goes on the node that holds the CanvasGroup, so FadeIn and FadeOut
    // find this group and fade the whole screen.
    const auto screen = Make<CanvasGroup>(parent, std::move(name)).Stretch();
    DailyGamePanel& panel = screen->GetNode().Add<DailyGamePanel>();

    // Behind everything else: a tap on nothing closes the gift tips.
    const auto empty = skin::TapArea(screen, "EmptyBtn").Stretch();
    empty.With<TouchArea>();
    panel.EmptyBtn = empty;

    // Title and day card hang from the top and reach down to 320, and the calendar begins at 335.
    // Month card and play button stand on the foot and reach up to 298 + 128 = 426. That leaves
    // 1736 - 335 - 426 = 975 for the calendar, so a taller one needs a taller column.
    const auto column = Group(screen, "Column").Size(1000, kColumnHeight).At(0, -48);
    skin::Ribbon(column, "Title", "Daily Puzzle", skin::kTeal).Size(540, 100).At(kTop, 0, -50);
    AddSelectedDay(panel, Group(column, "Day").Size(1000, 200).At(kTop, 0, -220));
    panel.m_Calendar = MakeCalendar(column, "Calendar").At(kTop, 0, -335 - kCalendarHeight / 2);
    AddMonthProgress(panel, skin::Panel(column, "MonthCard").Size(1000, 256).At(kBottom, 0, 298));
    const auto play = skin::Button(column, "PlayButton", "PLAY", skin::kGreen, {520, 140}).At(kBottom, 0, 70);
    panel.PlayButton = play;
    panel.VideoImg = skin::Icon(play, "VideoImg", "video", 84).At(kLeft, 70, 4);

    panel.m_FlyParent = Group(screen, "FlyParent").Stretch();
    panel.m_TaskShowGetReward = MakeTaskShowGetReward(screen, "TaskShowGetReward", false);
    // Built last so that it lies over everything, and hidden so that taps get through until
    // PlayPassGameAnim shows it.
    const auto blocker = skin::TapArea(screen, "ScreenButton").Stretch().Hidden();
    blocker.With<TouchArea>();
    panel.ScreenButton = blocker;
    return panel;
}

}  // namespace lumi
