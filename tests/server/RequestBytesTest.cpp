/*
 * Feeds requests piece by piece to RequestBytes and checks the state each piece leaves it in:
 * Partial, Whole or TooLarge. The table goes through States, which starts a fresh object for each
 * request, while the last test keeps its objects in hand to look at the line limit, at what Take
 * gives back and at AwaitsContinue.
 */
#include "server/RequestBytes.h"

#include <gmock/gmock.h>

namespace lumi::server {
namespace {

using State = RequestBytes::State;

// Small, so that the table can pass it by one: a Content-Length of 101, and a chunk size of 65,
// which is hexadecimal for 101.
constexpr std::size_t kLargestBody = 100;

/// The state after each piece, sent in turn.
std::vector<State> States(const std::vector<std::string>& pieces, bool isEnded = false) {
    RequestBytes request(kLargestBody);
    std::vector<State> states;
    for (const std::string& piece : pieces) states.push_back(request.Add(piece));
    if (isEnded) states.push_back(request.End());
    return states;
}

// A request is whole when the library would have read all it announced, and not a byte before.
TEST(RequestBytes, IsWholeOnceItsHeadAndTheBodyItAnnouncesHaveCome) {
    const auto P = State::Partial;
    const auto W = State::Whole;
    struct Case {
        const char* what;
        std::vector<std::string> pieces;
        std::vector<State> states;
    };
    // In the URL-encoded case %35 is the digit 5, so abcd is one byte short and e completes it.
    const Case cases[] = {
        {"a head without a body", {"GET / HTTP/1.1\r\nHost: a\r", "\n\r\n"}, {P, W}},
        {"a line ended by LF alone ends nothing", {"GET / HTTP/1.1\r\nX: a\n\n", "\r\n"}, {P, W}},
        {"a body of its length", {"POST / HTTP/1.1\r\ncontent-length: 5\r\n\r\nab", "c", "de"}, {P, P, W}},
        {"a length URL-encoded", {"POST / HTTP/1.1\r\nContent-Length: %35\r\n\r\nabcd", "e"}, {P, W}},
        {"the first length counts", {"POST / HTTP/1.1\r\nContent-Length: 2\r\nContent-Length: 9\r\n\r\nab"}, {W}},
        {"a length over the largest body", {"POST / HTTP/1.1\r\nContent-Length: 101\r\n\r\n"}, {W}},
        {"a GET's body is not read", {"GET / HTTP/1.1\r\nContent-Length: 50\r\n\r\n"}, {W}},
        {"chunks", {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n", "0\r\n", "\r\n"}, {P, P, W}},
        {"a chunk size that is no number", {"POST / HTTP/1.1\r\nTransfer-Encoding: Chunked\r\n\r\nzz\r\n"}, {W}},
        {"chunks over the largest body", {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n65\r\n"}, {W}},
        {"a body without a length, to the end", {"POST / HTTP/1.1\r\n\r\nabc"}, {P, W}},
        {"64 header lines",
         {"GET / HTTP/1.1\r\n" +
          [] {
              std::string lines;
              for (int i = 0; i < 64; ++i) lines += "X: 1\r\n";
              return lines;
          }() +
          "\r\n"},
         {W}},
        {"a head over 16 KB", {"GET / HTTP/1.1\r\nX: " + std::string(16 * 1024, 'a')}, {State::TooLarge}},
    };
    for (const Case& test : cases) {
        // One state more than there are pieces asks for End as well: the body without a length is
        // Partial after its only piece and Whole after End.
        const bool isEnded = test.states.size() > test.pieces.size();
        EXPECT_EQ(States(test.pieces, isEnded), test.states) << test.what;
    }
}

TEST(RequestBytes, CountsHeaderLinesAndDropsRangeAndTellsOfAWaitingBody) {
    RequestBytes lines(kLargestBody);
    lines.Add("GET / HTTP/1.1\r\n");
    for (int i = 0; i < 64; ++i) EXPECT_EQ(lines.Add("X: 1\r\n"), State::Partial);
    // The 65th line is refused as it comes, before the head has ended.
    EXPECT_EQ(lines.Add("X: 1\r\n"), State::TooLarge);

    RequestBytes ranged(kLargestBody);
    EXPECT_EQ(ranged.Add("GET / HTTP/1.1\r\nRange: bytes=0-1\r\nX: 1\r\nrange : 2\r\nRANGE:3\r\n\r\n"), State::Whole);
    // The name matches in any case, but a space before the colon keeps a line from matching, so
    // only two of the three go.
    EXPECT_EQ(ranged.Take(), "GET / HTTP/1.1\r\nX: 1\r\nrange : 2\r\n\r\n");

    RequestBytes waiting(kLargestBody);
    waiting.Add("POST / HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 3\r\n\r\n");
    EXPECT_TRUE(waiting.AwaitsContinue());
    waiting.Add("abc");
    EXPECT_FALSE(waiting.AwaitsContinue());
}

}  // namespace
}  // namespace lumi::server
