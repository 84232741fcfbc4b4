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
    /// Holds a swipe over two of the wheel's letters, from the one after `first` letters; each press picks the
    /// swipe's colour anew.
    void SwipeHalfAWord(int first) {
        const Pan& pan = WordRegionBase::Instance()->GetPan();
        const auto& letters = pan.Letters();
        Script().Down(CenterOf(letters.at(first % letters.size())->GetNode()));
        Script().Move(CenterOf(pan.GetNode()));
        Script().Move(CenterOf(letters.at((first + 1) % letters.size())->GetNode()));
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

/// Brings the screen to its `look`th state.
using Reach = std::function<void(ColouredGroundLookTest&, int look)>;

/// A screen, how it is reached, and the texts on colour that it shows.
struct Ground {
    std::string name;
    Reach reach;
    std::vector<Letters> texts;
    /// How many states of the screen are measured.
    int looks = 1;
};

/// A screen that a tap on the home screen opens, at this level.
Reach Tapping(int level, std::string button, double wait) {
    return [=](ColouredGroundLookTest& test, int) {
        test.StartAtLevel(level);
        test.Tap(button, wait);
    };
}

std::vector<Ground> Grounds() {
    std::vector<Ground> grounds;
    // Each swipe takes one of the level's colours: yellow, green, orange, coral and the violets come round in a few.
    for (const char* level : {"2", "25", "1010", "1020", "3333", "6361"}) {
        // The wheel's letters, the sale badge and the preview's round ends leave corners of the picture.
        grounds.push_back({fmt::format("board-{}", level),
                           [level](ColouredGroundLookTest& test, int look) {
                               if (look == 0) {
                                   test.StartAtLevel(30);
                                   ASSERT_TRUE(CrossPlay::OpenLevel(test, level)) << level;
                               } else {
                                   test.Script().Up();
                                   test.Wait(1);
                               }
                               test.SwipeHalfAWord(look);
                           },
                           {{"TextPreview/Content/Bg/Text", 0.8f},
                            {"PanLetter/Text", 0.6f},
                            {"PurchaseCountDownTxt", 0.8f},
                            {"SaleImage/Text", 0.6f}},
                           4});
    }
    grounds.push_back({"line",
                       [](ColouredGroundLookTest& test, int) { test.TraceAllButOneLineWord(); },
                       {"LetterCell/Background/LetterText", "GameThemeText"}});
    grounds.push_back({"line-complete",
                       [](ColouredGroundLookTest& test, int) {
                           test.TraceAllButOneLineWord();
                           TraceOpenLineWords(test.Script());
                           ASSERT_TRUE(test.WaitUntil([&] { return test.Shows("CompletePanel/NextBtn"); }));
                           test.Wait(1);
                       },
                       {"CompletePanel/TextCG/Text", "CompletePanel/NextBtn/Text"}});
    grounds.push_back({"loading",
                       [](ColouredGroundLookTest& test, int) {
                           test.Launch();
                           test.Wait(0.3);
                       },
                       {"Canvas/Status", "Canvas/Title"}});
    grounds.push_back({"home",
                       [](ColouredGroundLookTest& test, int) { test.StartAtLevel(30); },
                       {"Middle/Title", "LevelBtn/Text", "DailyGameBtn/Text", "DailyMonthText"}});
    grounds.push_back(
        {"settings", Tapping(30, "SettingBtn", 1), {"OnMark", "PrivacyPolicyBtn/Text", "TermsOfUseBtn/Text"}});
    grounds.push_back({"rank",
                       [](ColouredGroundLookTest& test, int) {
                           test.StartAtLevel(30);
                           test.SeedPlayers(40, 1000);
                           test.Tap("RankListBtn", 3);
                       },
                       {"SelfRank/NameText", "SelfRank/ScoreText", "Tabs/WeekRankBtn/Text"}});
    grounds.push_back({"tasks", Tapping(30, "TaskBtn", 2), {"Tabs/DailyTabBtn/Text", "Tabs/WeeklyTabBtn/Text"}});
    grounds.push_back(
        {"daily",
         Tapping(20, "DailyGameBtn", 3),
         {"Date/MonthText", "Date/DayText", "Need/NeedText", "WeeksGameObejct/SUN", "WeeksGameObejct/SAT"}});
    grounds.push_back(
        {"events", Tapping(30, "ActivityBtn", 2), {"WordSearch/PlayBtn/Text", "WordSearch/Sample/Tile/Letter"}});
    grounds.push_back({"search",
                       [](ColouredGroundLookTest& test, int) {
                           Tapping(30, "ActivityBtn", 2)(test, 0);
                           test.Tap("WordSearch/PlayBtn", 3);
                       },
                       {"Theme/ThemeTitle"}});
    grounds.push_back({"sale",
                       [](ColouredGroundLookTest& test, int) {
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
            for (int look = 0; look < ground.looks; ++look) {
                ground.reach(*this, look);
                const std::string where = fmt::format("{}-{}-{}x{}", ground.name, look, width, height);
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
}

}  // namespace
}  // namespace lumi
