/*
 * Drives the dictionary and bonus word panels with taps and strokes, then reads back the page text
 * and the page counter. Words are passed in oldest first and paged newest first. FormatMessage is
 * checked without a panel, through the text layout that interprets its markup. Within a test the
 * gestures build on each other: a check depends on the page that the previous one left in view.
 */
#include "crossword/bonus/BonusWordPanel.h"
#include "crossword/dictionary/Definitions.h"
#include "crossword/dictionary/DictionaryPanel.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "support/PlayWidgetTest.h"

namespace lumi {
namespace {

using Words = std::vector<std::string>;

class DictionaryTest : public PlayWidgetTest {
public:
    /// The markup of the page in view.
    std::string PageInView() const {
        // Several pages may hold a node named Message, so the shown one is taken; with none shown
        // the result is empty.
        for (const Ref<Text>& text : All<Text>()) {
            if (text->GetNode().Name() == "Message" && IsShown(text->GetNode())) return text->GetText();
        }
        return {};
    }

    // The distance is split into equal steps, so fewer frames mean a faster drag, and frames must
    // be above zero. The closing wait lets the page settle.
    void Drag(float fromX, float toX, int frames) {
        std::vector<Vector2> points;
        for (int frame = 0; frame <= frames; ++frame) points.emplace_back(Lerp(fromX, toX, float(frame) / frames), 900);
        Stroke(points);
        Wait(0.4);
    }
};

TEST_F(DictionaryTest, APageShowsTheWordItsNumberedSensesAndTheirSourceWithMarkupInThemAsPlainText) {
    // The ### separates the senses, which are numbered from 1, and the word is put in lower case.
    const std::string page = FormatMessage("EDIT", "to change###a <size=90>change</size> <b>");
    EXPECT_EQ(page.substr(0, 34), "<size=56>edit</size>\n1. to change\n");
    EXPECT_TRUE(page.ends_with("\n\n<size=60>Powered by WordNet</size>\n"));

    TextLayout layout(page, TextStyle{.size = 38, .markup = true}, {{0, 0}, {5000, 5000}});
    std::string plain;
    // Line feeds break lines and leave no character.
    for (const auto& character : layout.characters) plain += static_cast<char>(character.code);
    EXPECT_EQ(plain, "edit1. to change2. a <size=90>change</size> <b>Powered by WordNet");
    EXPECT_EQ(layout.characters.front().size, 56);
    // The search finds the second change, the one inside the tag. Its size stays 38, so the tag
    // did not act as markup. Indices match because plain takes one char per laid out character.
    EXPECT_EQ(layout.characters[plain.find("change</")].size, 38);
    EXPECT_EQ(layout.characters[plain.find("Powered")].size, 60);
}

TEST_F(DictionaryTest, ArrowsAndSwipesTurnThroughTheWordsNewestFirstAndWrapAround) {
    Open(DictionaryPanel::kPath, {Words{"tide", "edit", "diet"}, std::string("edit")});
    Wait(0.5);
    EXPECT_EQ(TextOf("PageNumText"), "2 / 3");
    EXPECT_THAT(PageInView(), testing::StartsWith("<size=56>edit</size>\n1. (verb) prepare for publication"));
    EXPECT_THAT(PageInView(), testing::EndsWith("Powered by WordNet</size>\n"));

    // The turns start from edit at 2 / 3: tide is last, the next turn wraps to diet at 1 / 3, and
    // LeftBtn wraps back.
    const struct {
        const char* arrow;
        const char* counter;
        const char* word;
    } turns[] = {{"RightBtn", "3 / 3", "tide"}, {"RightBtn", "1 / 3", "diet"}, {"LeftBtn", "3 / 3", "tide"}};
    for (const auto& turn : turns) {
        Tap(turn.arrow);
        EXPECT_EQ(TextOf("PageNumText"), turn.counter);
        EXPECT_THAT(PageInView(), testing::StartsWith(fmt::format("<size=56>{}</size>", turn.word)));
    }

    // An upright drag scrolls the text and turns nothing.
    Stroke({{540, 1000}, {545, 900}, {550, 700}, {550, 600}});
    Wait(0.4);
    EXPECT_EQ(TextOf("PageNumText"), "3 / 3");

    // 400 units in 40 steps are too slow to turn the page, while 250 in 4 steps are enough. The
    // last drag is slow but 700 long, and turns back from page 1 to 3.
    Drag(700, 300, 40);
    EXPECT_EQ(TextOf("PageNumText"), "3 / 3");
    Drag(700, 450, 4);
    EXPECT_EQ(TextOf("PageNumText"), "1 / 3");
    Drag(200, 900, 40);
    EXPECT_EQ(TextOf("PageNumText"), "3 / 3");
    EXPECT_THAT(PageInView(), testing::StartsWith("<size=56>tide</size>"));

    Tap("CloseBtn");
    EXPECT_FALSE(IsOpen(DictionaryPanel::kPath));
}

TEST_F(DictionaryTest, OneWordHasNoArrowsAndDoesNotTurnAndAnUnknownOneHasNoPage) {
    Open(DictionaryPanel::kPath, {Words{"cat"}});
    Wait(0.5);
    EXPECT_EQ(TextOf("PageNumText"), "1 / 1");
    EXPECT_FALSE(Shows("LeftBtn") || Shows("RightBtn"));
    Drag(700, 300, 4);
    EXPECT_EQ(TextOf("PageNumText"), "1 / 1");
    EXPECT_THAT(PageInView(), testing::StartsWith("<size=56>cat</size>"));
    Tap("CloseBtn", 1);

    // A word that the dictionary lacks waits on its page.
    Open(DictionaryPanel::kPath, {Words{"qzxv"}});
    Wait(0.5);
    EXPECT_EQ(PageInView(), "");
    EXPECT_TRUE(Shows("Loading"));
}

TEST_F(DictionaryTest, TheBonusListOpensTheDictionaryOnThePickedWord) {
    Open(BonusWordPanel::kPath, {Words{"tide", "edit", "diet"}});
    Wait(0.5);
    const auto items = FindAll("Word");
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(Ref<Text>(items[1]->Find("Text")->Get<Text>())->GetText(), "EDIT");
    TapAt(CenterOf(items[1]));
    Wait(1);
    EXPECT_FALSE(IsOpen(BonusWordPanel::kPath));
    ASSERT_TRUE(IsOpen(DictionaryPanel::kPath));
    EXPECT_EQ(TextOf("PageNumText"), "2 / 3");
    Tap("CloseBtn", 1);

    Open(BonusWordPanel::kPath, {Words{"tide", "edit", "diet"}});
    Wait(0.5);
    // With no word picked, the dictionary opens on its last page.
    Tap("DictionaryBtn", 1);
    EXPECT_EQ(TextOf("PageNumText"), "3 / 3");
}

}  // namespace
}  // namespace lumi
