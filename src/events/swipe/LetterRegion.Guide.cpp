// The guide of the first level: the other tiles are darkened, and a hand runs along the tiles of one swipeable answer
// while they light up one after another, until the player presses the wall. Each find guides the next answer.

#include <cmath>

#include "engine/core/Time.h"
#include "events/swipe/LetterRegion.h"
#include "events/swipe/PuzzleLetter.h"
#include "frame/timer/Timer.h"

namespace lumi::SwipeGame {
namespace {

constexpr float kWait = 0.5f;
constexpr float kHalfStep = 0.2f;
constexpr float kLetterTime = 0.5f;

}  // namespace

// Keeps a copy of the record, so the pointer from GetGuiAnswerData does not depend on `history`;
// it is null when no answer can be guided.
void LetterRegion::ChooseGuideAnswer(const PuzzleLevelHistory& history) {
    m_GuideAnswer.reset();
    if (const PuzzleAnswerData* answer = GuideAnswer(history)) m_GuideAnswer = *answer;
}

// Call it after ShowSwipe, which brings m_allPuzzleAnswer up to date; StartGuide looks up the new
// answer's tiles there.
void LetterRegion::GuideNext(const PuzzleLevelHistory& history) {
    if (!m_needGuide) return;
    ChooseGuideAnswer(history);
    StartGuide();
}

void LetterRegion::StartGuide() {
    const PuzzleAnswerData* answer = GetGuiAnswerData();
    if (!answer) return EndGuide();
    const auto tiles = m_allPuzzleAnswer.find(answer->answer);
    if (tiles == m_allPuzzleAnswer.end()) return EndGuide();
    m_letterArray = tiles->second;
    std::vector<Ref<PuzzleLetter>> lifted = m_letterArray;
    const PuzzleLetterData* firstLetter = answer->LetterAt(0);
    const PuzzleLetterData* lastLetter = answer->LetterAt(static_cast<int>(answer->answer.size()) - 1);
    // In a column read downward, the lower tiles go up first so that the upper ones are drawn over them.
    if (firstLetter && lastLetter && lastLetter->intV2.x == firstLetter->intV2.x &&
        lastLetter->intV2.y < firstLetter->intV2.y) {
        std::ranges::reverse(lifted);
    }
    for (const auto& tile : lifted) {
        if (tile) tile->GetNode().SetParent(*m_GuideContent, true);
    }
    m_GuideHand->SetAsLastSibling();
    StartRoutine(StartMoveHand());
}

// Clearing m_needGuide also turns off GuideNext and the timer handling in ShowPressWord, so the
// guide stays off until LoadLevel asks for it again.
void LetterRegion::EndGuide() {
    if (m_GuideTimer) m_GuideTimer->DestroyComponent();
    m_GuideTimer = {};
    m_needGuide = false;
    m_GuideMask->SetActive(false);
    m_GuideHand->SetActive(false);
}

// Both StartGuide and the timer start this routine; m_isInGuide makes a second start return while
// one runs. Every later exit must clear the flag, or the hand could not come back.
Routine LetterRegion::StartMoveHand() {
    if (m_isInGuide) co_return;
    m_isInGuide = true;
    co_await Seconds(0.3f);

    // A local copy, so a StartGuide that replaces m_letterArray leaves this run on the tiles it
    // has lit.
    const std::vector<Ref<PuzzleLetter>> letters = m_letterArray;
    const int n = static_cast<int>(letters.size());
    if (n < 2 || !letters.front() || !letters.back()) {
        m_isInGuide = false;
        co_return;
    }
    const Vector2 start = letters.front()->GetTextPosition();
    const Vector2 end = letters.back()->GetTextPosition();
    const float moveTime = static_cast<float>(n - 1) * kLetterTime;
    float t = 0;
    int marked = -1;
    m_GuideHand->SetPosition(start);
    while (true) {
        // A swipe ends the run. Tiles on the pressed path stay lit because the swipe marks them
        // too; the others lose the guide's mark.
        if (m_sliding) {
            for (const auto& tile : letters) {
                if (tile && std::ranges::count(m_PressPath, tile->Cell()) == 0) tile->OnCheckLetter(false);
            }
            m_GuideHand->SetActive(false);
            m_isInGuide = false;
            co_return;
        }
        co_await EndOfFrame();
        t += Time::Delta();
        if (t < kWait) continue;
        // Counts half steps of 0.2 after the wait of 0.5. With four tiles, k reaches 1, 2, 4 and 6
        // just after t = 0.5, 0.7, 1.1 and 1.5, lighting tiles 0 to 3; k = 7, after 1.7, starts a
        // new round.
        const int k = static_cast<int>(std::ceil((t - kWait) / kHalfStep));
        if (k >= 1 && k <= 2 * (n - 1)) {
            m_GuideHand->SetActive(true);
            const float share = std::min((t - kWait) / moveTime, 1.0f);
            m_GuideHand->SetPosition(start + (end - start) * share);
            // Catches up on tiles that a long frame passed over, while `marked` keeps a tile from
            // being lit twice in one round.
            for (int i = marked + 1; i <= k / 2 && i < n; ++i) {
                if (letters[i]) letters[i]->OnCheckLetter(true);
                marked = i;
            }
        } else if (k > 2 * (n - 1)) {
            t = 0;
            marked = -1;
            m_GuideHand->SetActive(false);
            m_GuideHand->SetPosition(start);
            for (const auto& tile : letters) {
                if (tile) tile->OnCheckLetter(false);
            }
        }
    }
}

}  // namespace lumi::SwipeGame
