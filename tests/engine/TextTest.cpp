/*
 * Lays out strings in a box of 300 by 100 and checks which characters remain and how much room
 * they take. Shown lets the text overflow, so its result reflects how the markup is read and not
 * what fits.
 */
#include "engine/ui/TextLayout.h"
#include "support/EngineTest.h"

namespace lumi {
namespace {

using TextTest = EngineTest;

constexpr Rect kBox{{0, 0}, {300, 100}};

std::u32string Shown(std::string_view text, const TextStyle& style) {
    std::u32string codes;
    for (const auto& character : TextLayout(text, style.Overflowing(), kBox).characters) codes += character.code;
    return codes;
}

TEST_F(TextTest, MarkupIsReadOnlyWhenAskedForAndBadInputStaysPlain) {
    const TextStyle markup = TextStyle().WithMarkup();
    EXPECT_EQ(Shown("<color=#ff0000>a</color><size=9>b</size>", markup), U"ab");
    EXPECT_EQ(Shown("<size=9>b", {}), U"<size=9>b");
    EXPECT_EQ(Shown("</size><size=x><color=red><", markup), U"</size><size=x><color=red><");
    // Neither byte is a complete UTF-8 character, and each comes out as one question mark.
    EXPECT_EQ(Shown("a\xff\xc3", {}), U"a??");
}

TEST_F(TextTest, PlainTextInMarkupShowsAsItStands) {
    const TextStyle markup = TextStyle().WithMarkup();
    for (const std::string_view text : {"<size=9>b</size>", "a <lt> b", "<<color=#ff0000>>", "<"}) {
        SCOPED_TRACE(text);
        // The expected string is widened byte by byte, which is right for ASCII samples like
        // these.
        EXPECT_EQ(Shown("<size=9>" + PlainInMarkup(text) + "</size>", markup),
                  std::u32string(text.begin(), text.end()));
    }
}

TEST_F(TextTest, ATextNeverSpillsFromItsBox) {
    for (const TextStyle& style : {TextStyle(), TextStyle().Wrapped()}) {
        for (const std::string& text : {std::string("a few words that need more room"), std::string(900, 'W')}) {
            const TextLayout layout(text, style, kBox);
            // The bounds allow one unit over the box. The 900 letters must end in an ellipsis,
            // while the few words must not.
            EXPECT_LE(layout.size.x, 301);
            EXPECT_LE(layout.size.y, 101);
            EXPECT_EQ(layout.characters.back().code == U'…', text.size() == 900);
        }
    }
}

}  // namespace
}  // namespace lumi
