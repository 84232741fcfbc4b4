/*
 * Sends a copy of the letter tile from the wall to the answer slot for each letter of a found
 * answer. FlyLetterToAnswer starts all the flights in one call and shares one countdown among
 * them. Fly sizes each copy, moves and shrinks it, then destroys it and reports its landing. The
 * last landing fires the caller's completion.
 */
#include "events/swipe/FlyLetter.h"

#include <memory>

#include "engine/motion/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "skin/Pieces.h"

namespace lumi::SwipeGame {
namespace {

constexpr float kDrawnSide = 199;
constexpr float kDrawnHeight = 223;
constexpr float kLandingScale = 0.2f;

}  // namespace

void FlyPuzzleLetter::SetText(char letter, float letterSize) {
    m_Rect->SetSizeDelta({kDrawnSide, kDrawnHeight});
    // Only the scale follows `letterSize`, so the card keeps its proportions: 100 / 199 is about
    // 0.5, which shows the 199 by 223 tile at about 100 by 112.
    m_Rect->SetLocalScale(letterSize / kDrawnSide);
    m_Text->SetText(std::string(1, letter));
}

void FlyLetter::FlyLetterToAnswer(const std::string& answer, const std::vector<Vector2>& from,
                                  const std::vector<Vector2>& to, float flyTime, const Action& onComplete) {
    // The shortest input sets the count, so 5 letters with 4 positions send 4 copies and nothing
    // is read past an end.
    const std::size_t count = std::min({answer.size(), from.size(), to.size()});
    auto left = std::make_shared<std::size_t>(count);
    for (std::size_t i = 0; i < count; ++i) {
        Fly(answer[i], from[i], to[i], flyTime, {this, [left, onComplete] {
                                                     if (--*left == 0 && onComplete) onComplete();
                                                 }});
    }
    // Without a flight there is no landing to count down, so the completion has to be called here.
    if (count == 0 && onComplete) onComplete();
}

void FlyLetter::Fly(char letter, Vector2 from, Vector2 to, float flyTime, Action onArrival) {
    auto& copy = Instantiate<FlyPuzzleLetter>(m_FlyText, *this);
    copy.SetText(letter, m_letterSize);
    Node& node = copy.GetNode();
    node.SetPosition(from);
    MoveTo(node, Space::World, to, flyTime).SetEase(Ease::Linear);
    ScaleTo(node, kLandingScale, flyTime)
        .SetEase(Ease::Linear)
        .OnComplete({&node, [&node, onArrival = std::move(onArrival)] {
                         node.Destroy();
                         onArrival();
                     }});
}

void BuildFlyPuzzleLetter(Node& root) {
    auto& letter = root.Add<FlyPuzzleLetter>();
    letter.m_Rect = Group(root, "Rect");
    skin::Card(letter.m_Rect, "Lip", Color::Hex(0x0d5577), 34).Stretch(4, 30, 4, 0);
    const auto face = skin::Card(letter.m_Rect, "Face", skin::kTeal, 34).Stretch(4, 4, 4, 26);
    letter.m_Text =
        skin::Label(face, "Text", skin::LettersOn(skin::kHeading.Sized(118).Overflowing(), skin::kTeal, kWhite))
            .Stretch();
}

}  // namespace lumi::SwipeGame
