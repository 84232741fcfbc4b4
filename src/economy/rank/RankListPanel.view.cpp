/*
 * Builds the nodes of the rank panel in code and hands their references to the components that
 * drive them. BuildRankListPanel makes three pages and three tabs through BuildPage and BuildTab,
 * then stores the parts in the panel. BuildRankCell serves both the scrolling rows and the
 * player's fixed row, so a change to its layout affects both. Texts and pictures set here are
 * mostly starting values that a refresh replaces.
 */
#include "economy/rank/RankListPanel.h"
#include "economy/rank/RankBoard.h"
#include "economy/rank/RankListPage.h"
#include "economy/rank/RankListPageCell.h"
#include "frame/dialogs/DialogFrames.h"
#include "frame/graphics/CircleImage.h"
#include "frame/scroll/CircularScrollRect.h"
#include "skin/Controls.h"

namespace lumi {
namespace {

constexpr Vector2 kRowSize{960, 150};
// Negative as an offset downwards; BuildPage flips the sign to get an inset of 150.
constexpr float kPanelTop = -150;
// Both the room under the list, 190 + 60 = 250, and the position of the fixed row, 190 / 2 + 40 =
// 135, follow from this value.
constexpr float kSelfRowHeight = 190;
constexpr char kEmptyText[] = "No one is on this list yet.\nFinish levels to be the first!";

void BuildRankCell(Node& root, RankCellType type) {
    root.SetSizeDelta(kRowSize);
    auto& cell = root.Add<RankListPageCell>();
    // Has to be set before the first Refresh, which uses it to choose the colour of the own row.
    cell.m_RankType = type;
    cell.m_Background = skin::Card(root, "Background", RankBoard::CommonRankColor, 30).Stretch();
    cell.m_JinPaiSprite = skin::IconSprite("medal_1");
    cell.m_YinPaiSprite = skin::IconSprite("medal_2");
    cell.m_TongPaiSprite = skin::IconSprite("medal_3");
    // The medal and the rank number share one spot, which works because LookAt never gives both.
    // The picture named here is only a start; Refresh puts in the right one.
    cell.m_JiangPaiImage = skin::Icon(root, "JiangPaiImage", "medal_1", 104).At(kLeft, 82, 0);
    cell.m_RankText = skin::Label(root, "RankText", skin::kAmount.Sized(48)).Size(140, 64).At(kLeft, 82, 0);

    // The white pill is wider than the picture on it, which leaves a ring of (124 - 110) / 2 = 7.
    const auto ring = skin::Pill(root, "HeadRing", kWhite).Size(124).At(kLeft, 236, 0);
    cell.m_HeadImage = Make<CircleImage>(ring, "HeadImage", Sprite(), 64).Size(110);
    cell.m_NameText = skin::Label(root, "NameText", skin::kAmount.Aligned(kLeft)).Size(400, 64).At(kLeft, 520, 0);

    skin::Icon(root, "Star", "star", 60).At(kRight, -225, 0);
    cell.m_ScoreText = skin::Label(root, "ScoreText", skin::kAmount.Aligned(kLeft)).Size(160, 60).At(kRight, -100, 0);
    // Refresh shows this line only on the last row of the list.
    cell.m_XianImage = skin::Card(root, "XianImage", skin::kUmber.WithAlpha(0.4f), 3).Size(900, 6).At(kBottom, 0, -14);
}

Ref<RankListPage> BuildPage(const NodeRef& body, RankType type) {
    const auto page = Group(body, std::string(NameOf(type))).Stretch().With<RankListPage>();
    // The type decides which list the page requests and which replies it accepts, so it must be in
    // place before the page starts.
    page->m_RankType = type;
    const auto panel = skin::Panel(page, "Panel").Stretch(40, -kPanelTop, 40, kSelfRowHeight + 60);
    const auto view = skin::Scroller(panel, "RankScrollRect").Stretch(20, 24, 20, 24);
    auto& list = view->GetNode().Add<CircularScrollRect>();
    // The list gets a function that builds a cell, not a finished cell, so it can make as many
    // views as it needs.
    list.m_CellTemplate = [](Node& cell) { BuildRankCell(cell, RankCellType::Common); };
    list.m_Spacing = 8;
    page->m_RankScrollRect = &list;
    page->m_Loading = skin::Spinner(panel, "Loading", 150, skin::kTeal);
    // Hidden at first, while the spinner shows: an empty list can be told from a slow one only
    // after a reply.
    page->m_Empty = skin::Label(panel, "Empty", skin::kBody, kEmptyText).Size(800, 200).Hidden();

    // Stays hidden until the first reply, since there is no place or score to show before that.
    const auto self = Group(page, "SelfRank").At(kBottom, 0, kSelfRowHeight / 2 + 40).Hidden();
    BuildRankCell(*self, RankCellType::Self);
    // The white border is added outside BuildRankCell, so the scrolling rows do not get it.
    skin::Border(self, "Rim", kWhite, 30, 6);
    page->m_SelfRank = self->Get<RankListPageCell>();
    return page;
}

struct TabParts {
    Ref<Button> button;
    Ref<Text> label;
    Ref<Image> light;
};

// The callers place tabs 330 apart at a width of 320, which leaves gaps of 10; together they take
// 3 * 320 + 2 * 10 = 980 of the 1000 available.
TabParts BuildTab(const NodeRef& tabs, std::string name, std::string title, float x) {
    const auto tab = skin::TapArea(tabs, std::move(name)).Size(320, 120).At(x, 0);
    // Dark enough under the light blue of an unchosen tab's title.
    skin::Pill(tab, "Face", skin::kInk).Stretch();
    const auto light = skin::Pill(tab, "BgLight", skin::kTeal).Stretch(6, 6, 6, 6);
    const auto label = skin::Label(tab, "Text", skin::kLight.Sized(40), std::move(title)).Stretch(20, 8, 20, 8);
    // Follows the field order of TabParts, which differs from the order in which the parts are
    // made.
    return {tab, label, light};
}

}  // namespace

void BuildRankListPanel(Node& root) {
    auto& panel = root.Add<RankListPanel>();
    const auto body = skin::Page(panel, "Ranking", "Summit");
    panel.m_AllRankList = BuildPage(body, RankType::AllRank);
    panel.m_WeekRankList = BuildPage(body, RankType::WeekRank);
    panel.m_FriendRankList = BuildPage(body, RankType::FriendRank);
    // Agrees with RankListPanel::Start, which opens on AllRank, so the pages do not lie over each
    // other before it runs.
    panel.m_WeekRankList->GetNode().SetActive(false);
    panel.m_FriendRankList->GetNode().SetActive(false);

    const auto tabs = Group(body, "Tabs").Size(1000, 120).At(kTop, 0, -70);
    const TabParts all = BuildTab(tabs, "AllRankBtn", "World", -330);
    const TabParts week = BuildTab(tabs, "WeekRankBtn", "This Week", 0);
    const TabParts friends = BuildTab(tabs, "FriendRankBtn", "Friends", 330);
    // Both sides must list button, title and light in the same order, as they are matched by
    // position.
    std::tie(panel.m_AllRankBtn, panel.m_AllRankText, panel.m_AllBgLight) =
        std::tuple(all.button, all.label, all.light);
    std::tie(panel.m_WeekRankBtn, panel.m_WeekRankText, panel.m_WeekBgLight) =
        std::tuple(week.button, week.label, week.light);
    std::tie(panel.m_FriendRankBtn, panel.m_FriendRankText, panel.m_FriendBgLight) =
        std::tuple(friends.button, friends.label, friends.light);
}

}  // namespace lumi
