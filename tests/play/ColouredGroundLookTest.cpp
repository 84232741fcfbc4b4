#include "frame/define/GameDefine.h"
#include "frame/game/GameSceneManager.h"
#include "play/SocialTest.h"
#include "support/Contrast.h"
#include "support/CrossPlayer.h"
#include "support/LinePlayer.h"

// Letters that stand on a colour or a picture read on the pixels around their strokes, at 4.5:1 or, for large heavy
// type, 3:1: one measure over a table of screens, each reached by pointer, at every window size.

namespace lumi {
namespace {

struct ColouredGroundLookTest : SocialTest {
    /// Opens a crossword level as its play button does, and holds a swipe over its wheel's first two letters.
    void SwipeHalfAWord(const std::string& level) {
        ASSERT_TRUE(CrossPlay::OpenLevel(*this, level)) << level;
        const Pan& pan = WordRegionBase::Instance()->GetPan();
        Script().Down(CenterOf(pan.Letters().at(0)->GetNode()));
        Script().Move(CenterOf(pan.GetNode()));
        Script().Move(CenterOf(pan.Letters().at(1)->GetNode()));
        Wait(0.3);
    }

    /// Enters the line mode's first level, its guide's hand put away, and traces all but the last of its words.
    void TraceAllButOneLineWord() {
        Store(std::string(GameDefine::GuideLineGameSuccess.key), std::string("1"));
        StartAtLevel(30);
        GameSceneManager::Instance().LoadScene("LineGame");
        ASSERT_TRUE(WaitUntil([] {
            const auto game = LineGame::LineGame::Instance();
            return game && game->CurState() == LineGame::GameState::Start;
        }));
        Wait(1);
        const std::vector<std::string> words = LineGame::LineGame::Instance()->GetNoAnswerList();
        for (std::size_t i = 0; i + 1 < words.size(); ++i) TraceLineWord(Script(), words[i]);
        Wait(1);
    }

    /// The shown texts whose paths end so.
    std::vector<Ref<Text>> Texts(std::string_view pathEnd) const {
        std::vector<Ref<Text>> texts;
        for (const Ref<Text>& text : All<Text>()) {
            if (text->GetNode().Path().ends_with(pathEnd) && IsShown(text->GetNode())) texts.push_back(text);
        }
        return texts;
    }
};

/// Texts on a colour, by the end of their path, and the middle part of each one's rectangle that its ground fills.
struct Letters {
    Letters(const char* path, float share = 1) : path(path), share(share) {}

    std::string path;
    float share;
};

using Reach = std::function<void(ColouredGroundLookTest&)>;

/// A screen, how it is reached, and the texts on colour that it shows.
struct Ground {
    std::string name;
    Reach reach;
    std::vector<Letters> texts;
};

/// A screen that a tap on the home screen opens, at this level.
Reach Tapping(int level, std::string button, double wait) {
    return [=](ColouredGroundLookTest& test) {
        test.StartAtLevel(level);
        test.Tap(button, wait);
    };
}

std::vector<Ground> Grounds() {
    std::vector<Ground> grounds;
    // The swipe's colour comes from the first letter: yellow on 2, green on 3333, orange and coral elsewhere.
    for (const char* level : {"2", "25", "1010", "1020", "3333", "6361"}) {
        // The wheel's letters, the tilted sale badge and the preview's round ends leave corners of the picture.
        grounds.push_back({fmt::format("board-{}", level),
                           [level](ColouredGroundLookTest& test) {
                               test.StartAtLevel(30);
                               test.SwipeHalfAWord(level);
                           },
                           {{"TextPreview/Content/Bg/Text", 0.8f},
                            {"PanLetter/Text", 0.6f},
                            {"PurchaseCountDownTxt", 0.8f},
                            {"SaleImage/Text", 0.6f}}});
    }
    grounds.push_back({"line",
                       [](ColouredGroundLookTest& test) { test.TraceAllButOneLineWord(); },
                       {"LetterCell/Background/LetterText", "GameThemeText"}});
    grounds.push_back({"line-complete",
                       [](ColouredGroundLookTest& test) {
                           test.TraceAllButOneLineWord();
                           TraceOpenLineWords(test.Script());
                           ASSERT_TRUE(test.WaitUntil([&] { return test.Shows("CompletePanel/NextBtn"); }));
                           test.Wait(1);
                       },
                       {"CompletePanel/TextCG/Text", "CompletePanel/NextBtn/Text"}});
    grounds.push_back({"loading",
                       [](ColouredGroundLookTest& test) {
                           test.Launch();
                           test.Wait(0.3);
                       },
                       {"Canvas/Status", "Canvas/Title"}});
    grounds.push_back({"home",
                       [](ColouredGroundLookTest& test) { test.StartAtLevel(30); },
                       {"Middle/Title", "LevelBtn/Text", "DailyGameBtn/Text", "DailyMonthText"}});
    grounds.push_back(
        {"settings", Tapping(30, "SettingBtn", 1), {"OnMark", "PrivacyPolicyBtn/Text", "TermsOfUseBtn/Text"}});
    grounds.push_back({"rank",
                       [](ColouredGroundLookTest& test) {
                           test.StartAtLevel(30);
                           test.SeedPlayers(40, 1000);
                           test.Tap("RankListBtn", 3);
                       },
                       {"SelfRank/NameText", "SelfRank/ScoreText", "Tabs/WeekRankBtn/Text"}});
    grounds.push_back({"tasks", Tapping(30, "TaskBtn", 2), {"Tabs/DailyTabBtn/Text", "Tabs/WeeklyTabBtn/Text"}});
    grounds.push_back({"daily", Tapping(20, "DailyGameBtn", 3), {"Date/MonthText", "Date/DayText", "Need/NeedText"}});
    grounds.push_back(
        {"events", Tapping(30, "ActivityBtn", 2), {"WordSearch/PlayBtn/Text", "WordSearch/Sample/Tile/Letter"}});
    grounds.push_back({"search",
                       [](ColouredGroundLookTest& test) {
                           Tapping(30, "ActivityBtn", 2)(test);
                           test.Tap("WordSearch/PlayBtn", 3);
                       },
                       {"Theme/ThemeTitle"}});
    grounds.push_back({"sale",
                       [](ColouredGroundLookTest& test) {
                           test.StartAtLevel(30);
                           ASSERT_TRUE(CrossPlay::OpenLevel(test, "30"));
                           test.Tap("PurchaseBtn", 1.5);
                       },
                       {{"Tip/TipText", 0.8f}, {"Tip/Value", 0.8f}}});
    return grounds;
}

TEST_F(ColouredGroundLookTest, LettersOnAColourReadOnThePixelsAroundThem) {
    const DrawingLeaksAside drawing;
    const std::vector<Ground> grounds = Grounds();
    for (const auto& [width, height] : kLookSizes) {
        options.width = width;
        options.height = height;
        for (const Ground& ground : grounds) {
            Store("show_sale_data_list", "limit_offer_6,2026-03-03 10:00:00");
            ground.reach(*this);
            const std::string where = fmt::format("{}-{}x{}", ground.name, width, height);
            const Bitmap drawn = DrawnFrame(Script(), "ground-" + where);
            for (const auto& [path, share] : ground.texts) {
                const std::vector<Ref<Text>> texts = Texts(path);
                EXPECT_FALSE(texts.empty()) << path << " at " << where;
                for (const Ref<Text>& text : texts) {
                    EXPECT_GE(LettersContrast(drawn, *text, share), ReadableBar(text->Style()))
                        << path << " \"" << text->GetText() << "\" at " << where;
                }
            }
        }
    }
}

}  // namespace
}  // namespace lumi
