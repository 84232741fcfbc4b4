/*
 * Builds the node tree of the task page and hands the panel, its chest bar and its chests the
 * nodes they later drive. BuildTaskPanel lays tabs, clock, list and chest bar over a full-size tap
 * area and adds the reward pop-up last. Chest positions, thresholds and states are left to run
 * time: TaskProgress places the chests, and TaskReward selects among the animator states made
 * here, so their names and the numbers 0 to 2 must match on both sides.
 */
#include "economy/tasks/TaskPanel.h"
#include "economy/tasks/Task.h"
#include "economy/tasks/TaskProgress.h"
#include "economy/tasks/TaskReward.h"
#include "economy/tasks/TaskShowGetReward.h"
#include "economy/tasks/TaskShowReward.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Layout.h"
#include "frame/dialogs/DialogFrames.h"
#include "frame/widgets/RemindMark.h"
#include "skin/Controls.h"

namespace lumi {
namespace {

// Entry i names the row kept in m_Tasks[i], so the order must stay that of the kinds of a set. One
// name too many fails to compile, but one too few compiles and leaves a null pointer at the end.
constexpr const char* kRowNames[kTasksPerSet] = {
    "m_LevelTask",    "m_DailyLevelTask",  "m_EnergyTask",     "m_HintTask",      "m_BullseyesTask",
    "m_RocketTask",   "m_BonusTask",       "m_WordTask",       "m_PiggyBankTask", "m_AdRewardTask",
    "m_PurchaseTask", "m_DailyRewardTask", "m_EventLevelsTask"};

void BuildTabs(TaskPanel& panel, const NodeRef& body) {
    // Dark enough under the light blue of the other tab's title.
    const auto track = skin::Pill(body, "Tabs", skin::kInk).Size(700, 120).At(kTop, 0, -70);
    // Mirrored about the middle of the track, it covers the other tab.
    const auto mirror = Group(track, "SelectRect").Stretch();
    panel.m_SelectRect = mirror;
    // Made for the left tab only: 340 wide about -172, it spans -342 to -2, and mirrored it spans
    // 2 to 342, inside the other half of the 700 track.
    skin::Gloss(Group(mirror, "Highlight").Size(340, 96).At(-172, 0), skin::kTeal);

    const TextStyle caption = skin::kLight.Sized(44);
    const auto daily = skin::TapArea(track, "DailyTabBtn").Size(350, 120).At(-175, 0);
    panel.m_DailyTabBtn = daily;
    panel.m_DailyText = skin::Label(daily, "Text", caption, "Daily").Stretch(20, 0, 20, 0);
    const auto weekly = skin::TapArea(track, "WeeklyTabBtn").Size(350, 120).At(175, 0);
    panel.m_WeeklyTabBtn = weekly;
    panel.m_WeeklyText = skin::Label(weekly, "Text", caption, "Weekly").Stretch(20, 0, 20, 0);
    panel.m_WeeklyMark = MakeRemindMark(weekly, "WeeklyMark", {-40, -14});

    const auto clock = skin::Pill(body, "RemainTimeBg", skin::kGlass).Size(420, 68).At(kTop, 0, -180);
    skin::Symbol(clock, "Clock", "schedule", 42, skin::kGold).At(kLeft, 42, 0);
    panel.m_RemainTime = skin::Label(clock, "RemainTime", skin::kLight.Sized(36)).Stretch(70, 0, 24, 0);
}

// The outer node is the one moved along the bar: UpdateRewardPos replaces its x and keeps the y of
// 78. The TaskReward is a child that fills it, which is why BuildChestBar stores the parent as the
// chest's rect.
Placed<TaskReward> BuildChest(const NodeRef& rewards, std::string name) {
    const auto chest = Group(rewards, std::move(name)).Size(150).At(kLeft, 0, 78);
    const auto reward = Make<TaskReward>(chest, "Chest").Stretch();
    reward->m_Btn = skin::TapArea(reward, "Btn").Stretch();
    const auto closed = skin::Icon(reward, "Closed", "chest_closed", 130).At(0, 10);
    const auto opened = skin::Icon(reward, "Opened", "chest_open", 130).At(0, 10);
    const auto glow = skin::Icon(reward, "Glow", "glow", 220).At(0, 10);
    // Made after the chest pictures, the glow has to be moved to the front of the sibling order to
    // lie behind them.
    glow.GetNode().SetSiblingIndex(0);
    const auto plate = skin::Pill(reward, "Target", skin::kNight).Size(92, 46).At(kBottom, 0, -8);
    reward->m_TargetText = skin::Label(plate, "TargetText", skin::kLight.Sized(30)).Stretch(6);

    const Ref<Node> c = closed, o = opened, g = glow;
    // Every state sets the whole pose, with the closed chest's scale and rotation, because a
    // wiggle or squash cut off halfway would otherwise leave it tilted or flattened.
    const auto pose = [c, o, g](bool isOpen, bool isLit, Color tint) {
        c->SetActive(!isOpen);
        o->SetActive(isOpen);
        g->SetActive(isLit);
        c->Get<Image>()->SetColor(tint);
        c->SetLocalScale(1);
        c->SetRotation(0);
    };
    // Setting the integer to 2 enters "Opening", which squashes the closed chest and goes on to
    // "Opened". Playing "Opened" by name skips the squash.
    reward->m_OpenAni =
        reward.GetNode()
            .Add<Animator>()
            .AddState("Locked", [pose](const Sequence&) { pose(false, false, Color::Hex(0xb8bcc8)); })
            .AddState("Ready",
                      [pose, c](const Sequence& wiggle) {
                          pose(false, true, kWhite);
                          wiggle.Append(ShakeRotation(c, 0.6f, 12, 8)).AppendInterval(1.2f).SetLoops(kForever);
                      })
            .AddState(
                "Opening",
                [pose, c](const Sequence& open) {
                    pose(false, true, kWhite);
                    open.Append(ScaleTo(c, {1.2f, 0.85f}, 0.12f)).Append(ScaleTo(c, 1, 0.12f));
                },
                "Opened")
            .AddState("Opened",
                      [pose, o](const Sequence& pop) {
                          pose(true, false, kWhite);
                          o->SetLocalScale(0.8f);
                          pop.Append(ScaleTo(o, 1, 0.25f).SetEase(Ease::OutBack));
                      })
            .AddCondition(TaskReward::kRewardState, 0, "Locked")
            .AddCondition(TaskReward::kRewardState, 1, "Ready")
            .AddCondition(TaskReward::kRewardState, 2, "Opening");
    return reward;
}

// TaskShowReward::Show moves the bubble to the x of the tapped chest and keeps this y, so its
// height over the bar is decided here.
Placed<TaskShowReward> BuildBubble(const NodeRef& track) {
    const auto popup = skin::Popup(track, "ShowReward", {170, 130}).At(kLeft, 0, 166);
    const auto bubble = popup.With<TaskShowReward>();
    bubble->m_Rect = popup;
    const auto icons = Make<HorizontalLayout>(popup, "Icons", LineOptions{.spacing = 10}).Stretch(14);
    bubble->m_Coin = skin::Icon(icons, "Coin", "coin", 96);
    bubble->m_Hint = skin::Icon(icons, "Hint", "hint", 96);
    bubble->m_Bullseye = skin::Icon(icons, "Bullseye", "bullseye", 96);
    bubble->m_Rocket = skin::Icon(icons, "Rocket", "rocket", 96);
    return bubble;
}

Placed<TaskProgress> BuildChestBar(const NodeRef& body) {
    const auto card = skin::Panel(body, "ChestBar").Size(1020, 300).At(kTop, 0, -400);
    const auto bar = card.With<TaskProgress>();
    skin::Label(card, "Note", skin::kNote, "Collect tasks to fill the bar and open the chests")
        .Size(900, 44)
        .At(kTop, 0, -46);
    const auto star = skin::Icon(card, "AddExpParent", "star", 110).At(kLeft, 72, -70);
    bar->m_AddExpParent = star;
    bar->m_CurExp = skin::Label(star, "CurExp", skin::kAmount.Sized(38)).Size(100, 50).At(0, -4);
    bar->m_ExpPrefab = [](Node& root) { Placed(root).Size(64).With<Image>(skin::IconSprite("star")); };

    // With its pivot on the left end, the track runs from 140 to 930 on the 1020 card. The last
    // chest, 150 wide and centred on 930, ends at 1005 and still fits.
    const auto track = Group(card, "Track").Size(TaskProgress::kBarLength, 44).At(kLeft, 140, -70).Pivot({0, 0.5f});
    bar->m_Progress = skin::ProgressBar(track, "Progress", 100, skin::kAmber, skin::kSand).Stretch();
    const auto rewards = Group(track, "Rewards").Stretch();
    bar->m_RewardBtn1 = BuildChest(rewards, "Reward1");
    bar->m_RewardBtn2 = BuildChest(rewards, "Reward2");
    bar->m_RewardBtn3 = BuildChest(rewards, "Reward3");
    bar->m_Reward1Rect = bar->m_RewardBtn1->GetNode().Parent();
    bar->m_Reward2Rect = bar->m_RewardBtn2->GetNode().Parent();
    bar->m_Reward3Rect = bar->m_RewardBtn3->GetNode().Parent();
    bar->m_ShowReward = BuildBubble(track);
    return bar;
}

}  // namespace

void BuildTaskPanel(Node& root) {
    auto& panel = root.Add<TaskPanel>();
    const auto body = skin::Page(panel, "Tasks", "Meadow");
    panel.m_BgBtn = skin::TapArea(body, "BgBtn").Stretch();
    BuildTabs(panel, body);

    // The top inset clears the chest bar, which is centred 400 down and 300 tall and so ends at
    // 550.
    const auto list = skin::ScrollList(body, "TaskList", 24, {.top = 10, .bottom = 60}).Stretch(0, 575, 0, 0);
    panel.m_ScrollContent = list->Content();
    for (int index = 0; index < kTasksPerSet; ++index) {
        panel.m_Tasks[index] = MakeTask(panel.m_ScrollContent, kRowNames[index]);
    }
    panel.m_Progress = BuildChestBar(body);
    // Has to follow the line that sets m_Progress. The parent is the panel, not the page body, so
    // that the pop-up covers the whole page.
    panel.m_Progress->m_ShowGetReward = MakeTaskShowGetReward(panel, "ShowGetReward");
}

}  // namespace lumi
