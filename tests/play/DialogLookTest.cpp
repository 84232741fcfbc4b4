#include <cstdlib>

#include "crossword/daily/DailyRewardBoxCell.h"
#include "crossword/daily/DailyRewardBoxPanel.h"
#include "crossword/guide/GuideCrossModeController.h"
#include "drive/Look.h"
#include "economy/shop/ProductItem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "events/search/LetterCell.h"
#include "events/search/LetterChar.h"
#include "frame/define/GameDefine.h"
#include "frame/dialogs/UIManager.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "services/consent/GDPRDialog.h"
#include "skin/Theme.h"
#include "support/Contrast.h"
#include "support/DailyPlayer.h"
#include "support/SearchPlayer.h"

// Dialogs as a player reaches them, at the window shapes the game fills. Set LUMIVANE_SHOTS to a folder to keep a
// picture of each.

namespace lumi {
namespace {

struct DialogLookTest : DailyTest {
    /// Ends the game, so that the next start has this window, and on a new day, so that its one-a-day offers come.
    void SizeTo(std::pair<int, int> size) {
        Quit();
        options.now = options.now.AddDays(1);
        options.width = size.first;
        options.height = size.second;
    }
    /// Keeps a picture of the screen as it stands, when asked to.
    void Shoot(std::string_view name) {
        if (!std::getenv("LUMIVANE_SHOTS")) return;
        const DrawingLeaksAside drawing;
        DrawnFrame(Script(), fmt::format("{}-{}x{}", name, options.width, options.height));
    }

    /// The least side of the area that takes a node's touches, in canvas units.
    static float TouchSide(Node& node) {
        Rect reach = WindowRectOf(node);
        if (Node* wider = node.Find("Reach")) reach = WindowRectOf(*wider);
        return std::min(reach.Width(), reach.Height()) * Canvas::kReferenceSize.x / Screen::WindowSize().x;
    }

    /// What shows on the layer that the first level's guide lifts above its mask.
    static std::vector<std::string> ShownOnGuideLayer() {
        std::vector<std::string> shown;
        for (const Ref<Node>& node : ActiveNodes()) {
            const Canvas* canvas = node->Get<Canvas>();
            if (!canvas || !canvas->Enabled() || canvas->Layer() != SortLayer::UpUI) continue;
            node->Visit([&](Node& under) {
                if (under.GetGraphic() && IsShown(under)) shown.push_back(under.Path());
            });
        }
        return shown;
    }

    /// The last line of a wrapped text: the characters that stand on the last one's baseline.
    static std::string LastLine(Text& text) {
        int count = 0;
        while (text.CharacterQuad(count)) ++count;
        if (count == 0) return {};
        const float baseline = text.CharacterQuad(count - 1)->min.y;
        int onLine = 0;
        while (onLine < count && text.CharacterQuad(count - 1 - onLine)->min.y == baseline) ++onLine;
        const std::string& all = text.GetText();
        return all.substr(all.size() - std::min<std::size_t>(onLine, all.size()));
    }

    /// The first text at or under the node.
    static Text& TextIn(Node& node) {
        Text* text = nullptr;
        node.Visit([&](Node& under) { text = text ? text : under.Get<Text>(); });
        if (!text) throw std::runtime_error("No text under " + node.Path());
        return *text;
    }

    /// Opens a word-search level from its start, through the events list, and lets its board come to rest.
    bool PlaySearchLevelAnew(int level) {
        using SearchGame::SearchGame;
        Store(GameDefine::CurrentSearchLevel, level);
        Store(std::string(GameDefine::SearchGameHistory), std::string());
        StartAtLevel(30);
        Tap("ActivityBtn", 2);
        Tap("WordSearch/PlayBtn", 3);
        const bool started = WaitUntil(
            [] { return SearchGame::Instance() && SearchGame::Instance()->State() == SearchGame::GameState::Start; },
            20);
        Wait(1);
        return started;
    }

    /// How the text stands out from what is drawn behind it, measured with the text hidden.
    float ContrastBehind(Text& text) {
        const DrawingLeaksAside drawing;
        const Color ink = text.GetColor();
        text.GetNode().SetActive(false);
        const Bitmap behind =
            DrawnFrame(Script(), fmt::format("behind-{}-{}x{}", text.GetText(), options.width, options.height));
        text.GetNode().SetActive(true);
        return ContrastRatio(ink, MeanColor(behind, WindowRectOf(text.GetNode())));
    }
};

TEST_F(DialogLookTest, TheRewardBoxHoldsItsCardsOnAPanelWithFullSizedButtons) {
    for (const auto& size : kLookSizes) {
        SizeTo(size);
        OpenDaily();
        Tap("PlayButton", 3);
        for (int words = 0; words < 40 && !IsOpen(DailyRewardBoxPanel::kPath); ++words) {
            SwipeWord(OpenWords().front()->Answer);
        }
        ASSERT_TRUE(IsOpen(DailyRewardBoxPanel::kPath));
        Wait(1);
        Shoot("box-deal");
        Wait(3.5);
        Shoot("box-cards");

        const Rect panel = WindowRectOf(Find("DailyRewardBoxPanel/Content"));
        EXPECT_LT(panel.Width(), static_cast<float>(size.first));
        auto& box = *static_cast<DailyRewardBoxPanel*>(UIManager::Instance().GetUI(DailyRewardBoxPanel::kPath));
        std::vector<Ref<Node>> held{box.TipPanel1, box.TipBtn->GetNode(), box.CloseBtn->GetNode()};
        for (const Ref<DailyRewardBoxCell>& card : box.CardList)
            held.insert(held.end(), {card->GetNode(), card->WatchAds});
        for (const Ref<Node>& node : held) {
            const Rect rect = WindowRectOf(*node);
            EXPECT_TRUE(panel.Contains(rect.min) && panel.Contains(rect.max)) << node->Path();
        }
        // The help opens over the cards, and a tap beside the panel puts it away.
        Tap("TipBtn");
        EXPECT_TRUE(Shows("TipPanel2"));
        Shoot("box-help");
        TapAt(panel.min / 2.0f);
        Wait(0.5);
        EXPECT_FALSE(Shows("TipPanel2"));
        for (const Ref<Node>& button :
             {Ref<Node>(box.TipBtn->GetNode()), Ref<Node>(box.CloseBtn->GetNode()), box.CardList[0]->WatchAds}) {
            EXPECT_GE(TouchSide(*button), skin::kTouchSize) << button->Path();
        }
        // Closed, so that the next size deals anew rather than offering these cards again.
        Tap("CloseBtn", 1);
    }
}

TEST_F(DialogLookTest, TheSignInClaimCardHidesTheWholeGridOfDays) {
    for (const auto& size : kLookSizes) {
        SizeTo(size);
        StartAtLevel(30);
        Tap("WeeklySignInBtn", 2);
        Tap("SignInBtn", 2);
        ASSERT_TRUE(Shows("RewardBg"));
        const Rect card = WindowRectOf(Find("RewardBg"));
        for (const Ref<Node>& node : ActiveNodes()) {
            if (node->Path().find("/Days/") == std::string::npos || !IsShown(*node)) continue;
            const Rect rect = WindowRectOf(*node);
            EXPECT_TRUE(card.Contains(rect.min + 1.0f) && card.Contains(rect.max - 1.0f)) << node->Path();
        }
        // What the card holds, the icons and their amounts, stands in its middle.
        std::optional<Rect> held;
        for (const Ref<Node>& node : ActiveNodes()) {
            const std::string& path = node->Path();
            if (path.find("RewardContent/") == std::string::npos || !IsShown(*node)) continue;
            if (!path.ends_with("/Picture") && !path.ends_with("/NumText")) continue;
            const Rect rect = WindowRectOf(*node);
            held = held ? Rect{glm::min(held->min, rect.min), glm::max(held->max, rect.max)} : rect;
        }
        ASSERT_TRUE(held);
        EXPECT_NEAR(held->Center().y, card.Center().y, card.Height() * 0.03f) << size.first << "x" << size.second;
        Shoot("signin-claim");
    }
}

TEST_F(DialogLookTest, TheShopsHeadingsReadOverTheSceneryAndEveryCountOfABundleStandsAtFullSize) {
    for (const auto& size : kLookSizes) {
        SizeTo(size);
        StartAtLevel(30);
        Tap("ShopBtn/ShoppingButton", 1.5);
        Shoot("shop");
        EXPECT_GE(ContrastBehind(TextIn(Find("BundlesTitle"))), 3) << "large type";
        for (const Ref<ProductItem>& row : All<ProductItem>()) {
            for (const Ref<Text>& count : row->m_PropTexts) {
                if (!count || !count->GetNode().ActiveInHierarchy()) continue;
                EXPECT_LE(count->PreferredSize().x, count->GetNode().Size().x) << count->GetText();
            }
        }
        for (int drags = 0; drags < 6 && !Shows("CoinList"); ++drags) {
            std::vector<Vector2> points;
            for (float y = 0.8f; y >= 0.3f; y -= 0.02f) points.push_back({0.5f * size.first, y * size.second});
            Stroke(points);
            Wait(1);
        }
        Shoot("shop-coins");
        EXPECT_GE(ContrastBehind(TextIn(Find("CoinsTitle"))), 3) << "large type";
    }
}

TEST_F(DialogLookTest, TheConsentQuestionHidesTheFirstLevelsGuideAndStartsUnticked) {
    options.settings.consentRegion = true;
    for (const auto& size : kLookSizes) {
        SizeTo(size);
        // Each start is a first one: the question stays until it is answered, and the guide until it has run.
        Store("CommonMode_IsFirstSlideWordGuide", std::string("1"));
        Start();
        ASSERT_TRUE(WaitUntil([this] { return IsOpen(GDPRDialog::kPath); }, 10));
        Wait(2);
        Shoot("consent");
        EXPECT_THAT(ShownOnGuideLayer(), testing::IsEmpty());
        EXPECT_FALSE(Shows("FillObj"));
        EXPECT_THAT(LastLine(TextIn(Find("Explain"))), testing::HasSubstr(" ")) << "a word alone on the last line";
    }
    // Once answered, the guide comes back.
    Tap("ConfirmButton", 1);
    EXPECT_FALSE(IsOpen(GDPRDialog::kPath));
    const auto guides = All<GuideSlidePanLetter>();
    ASSERT_EQ(guides.size(), 1u);
    EXPECT_TRUE(IsShown(*guides[0]->Mask));
    EXPECT_THAT(ShownOnGuideLayer(), testing::Not(testing::IsEmpty()));
}

TEST_F(DialogLookTest, NoEdgeOfTheProfileShowsAroundADialogOverIt) {
    // What shows of the profile's card beyond the panel of the dialog over it.
    const auto beyond = [this](const std::string& dialog) {
        const Rect panel = WindowRectOf(Find(dialog + "/Content"));
        std::vector<std::string> paths;
        for (const Ref<Node>& node : ActiveNodes()) {
            if (node->Path().find("PlayerInfoPanel/Content/Body/Card") == std::string::npos || !IsShown(*node))
                continue;
            const Rect rect = WindowRectOf(*node);
            if (!panel.Contains(rect.min) || !panel.Contains(rect.max)) paths.push_back(node->Path());
        }
        return paths;
    };
    for (const auto& size : kLookSizes) {
        SizeTo(size);
        StartAtLevel(30);
        Tap("UserBtn", 1.5);
        Shoot("profile");
        Tap("PlayerInfoPanel/Content/Body/Card/HeadBtn", 1.5);
        Shoot("profile-edit");
        EXPECT_THAT(beyond("ModifyPlayerInfoPanel"), testing::IsEmpty());
        Tap("ModifyPlayerInfoPanel/Content/CloseBtn", 1.5);
        EXPECT_TRUE(Shows("PlayerInfoPanel/Content/Body/Card"));
        Tap("FacebookLoginBtn", 1.5);
        Shoot("profile-friends");
        EXPECT_THAT(beyond("FacebookLoginPanel"), testing::IsEmpty());
    }
}

// Every colour a traced or hinted word takes comes round on a board of many words.
TEST_F(DialogLookTest, TheWordSearchsTracedAndHintedLettersReadOnTheirColour) {
    namespace search = lumi::SearchGame;
    const DrawingLeaksAside drawing;
    ASSERT_TRUE(PlaySearchLevelAnew(2004));
    const auto game = search::SearchGame::Instance();
    // Around the letter alone: the cream beyond a line's round end would pass for white letters.
    const auto readsWell = [&](Text& text, const std::string& what, float share = 1) {
        const Bitmap drawn = DrawnFrame(Script(), "search-letters-" + what);
        const Rect whole = WindowRectOf(text.GetNode());
        const Rect around = Rect::Around(whole.Center(), whole.Size() * share);
        EXPECT_GE(StrokeContrast(drawn, around, text.GetColor()), 4.5f) << what;
    };
    const auto middleCell = [&](const std::string& word) -> search::LetterCell& {
        const auto& letters = game->GameLevel().AllAnswerDataDic.At(word).LetterDatas;
        return game->CellAt(letters[letters.size() / 2]);
    };
    std::vector<std::string> open;
    for (const std::string& word : game->GameLevel().AllAnswerDataDic.Keys()) {
        if (game->History().CheckAnswerCanShow(word)) open.push_back(word);
    }
    ASSERT_GE(open.size(), 9u);
    // The last word is kept open for the hint.
    for (std::size_t i = 0; i + 1 < open.size(); ++i) {
        const auto& letters = game->GameLevel().AllAnswerDataDic.At(open[i]).LetterDatas;
        Script().Down(CenterOf(game->CellAt(letters.front()).GetNode()));
        Script().Move(CenterOf(game->CellAt(letters.back()).GetNode()));
        Wait(0.6);
        readsWell(*middleCell(open[i]).m_LetterText, open[i] + " on the board", 0.5f);
        readsWell(TextIn(Find("TextPreview")), open[i] + " traced");
        Script().Up();
        Wait(1.5);
    }
    Tap("PropHintLetterBtn/UseBtn", 2);
    const auto hinted =
        std::ranges::find_if(game->History().m_AllAnswerDic, [](const auto& entry) { return entry.second.m_IsHint; });
    ASSERT_NE(hinted, game->History().m_AllAnswerDic.end());
    const auto& start = game->GameLevel().AllAnswerDataDic.At(hinted->first).LetterDatas.front();
    readsWell(*game->CellAt(start).m_LetterText, hinted->first + " hinted on the board", 0.5f);
    // The hinted word of the list, and the open ones beside it.
    for (const auto& letter : All<search::LetterChar>()) {
        if (letter->m_Text->Enabled() && letter->m_Text->GetColor().a == 1) readsWell(*letter->m_Text, "listed");
    }
}

TEST_F(DialogLookTest, TheWordSearchsPraiseAndTracedWordLeaveEveryCellInSight) {
    namespace search = lumi::SearchGame;
    const auto overlaps = [](const Rect& one, const Rect& other) { return !one.Intersect(other).Empty(); };
    // The first board, six by six, and a late one of twelve rows, the tallest there is, also on the tallest screen.
    constexpr std::pair kTallest{1080, 2520};
    for (const auto& [level, size] :
         {std::pair(0, kLookSizes[0]), std::pair(0, kLookSizes[1]), std::pair(0, kLookSizes[2]), std::pair(0, kTallest),
          std::pair(2004, kLookSizes[0]), std::pair(2004, kTallest)}) {
        SizeTo(size);
        options.now = DateTime(2026, 3, 1, 10);
        ASSERT_TRUE(PlaySearchLevelAnew(level));
        const auto game = search::SearchGame::Instance();
        std::vector<Rect> cells;
        for (const auto& cell : All<search::LetterCell>()) cells.push_back(WindowRectOf(cell->GetNode()));

        // The longest word left earns the praise.
        std::string longest;
        for (const std::string& word : game->GameLevel().AllAnswerDataDic.Keys()) {
            if (word.size() > longest.size() && game->History().CheckAnswerCanShow(word)) longest = word;
        }
        const auto& letters = game->GameLevel().AllAnswerDataDic.At(longest).LetterDatas;
        Script().Down(CenterOf(game->CellAt(letters.front()).GetNode()));
        Script().Move(CenterOf(game->CellAt(letters.back()).GetNode()));
        Wait(1);
        Shoot(fmt::format("search-{}-trace", level));
        const Rect traced = WindowRectOf(Find("SwipeLetterTip"));
        EXPECT_FALSE(overlaps(traced, WindowRectOf(Find("CloseBtn")))) << "the traced word clears the top bar";
        Script().Up();
        Wait(0.5);
        Shoot(fmt::format("search-{}-praise", level));
        ASSERT_TRUE(Shows("BannerImage"));
        const Rect banner = WindowRectOf(Find("BannerImage"));
        for (const Rect& cell : cells) EXPECT_FALSE(overlaps(banner, cell) || overlaps(traced, cell));
        // Nor as it drops away and fades.
        float lowest = banner.max.y;
        for (int frame = 0; frame < 60 && !FindAll("BannerImage").empty(); ++frame) {
            lowest = std::max(lowest, WindowRectOf(Find("BannerImage")).max.y);
            Wait(1.0 / 60);
        }
        EXPECT_GT(lowest, banner.max.y) << "the banner dropped";
        const float firstRow = std::ranges::min(cells, {}, [](const Rect& cell) { return cell.min.y; }).min.y;
        EXPECT_LE(lowest, firstRow) << level << " at " << size.first << "x" << size.second;
    }
}

}  // namespace
}  // namespace lumi
