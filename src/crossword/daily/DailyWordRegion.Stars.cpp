// The butterfly that marks the letter of the next star, and the star bar that the stars fill.

#include <algorithm>

#include "crossword/board/LetterCell.h"
#include "crossword/board/LineWord.h"
#include "crossword/daily/DailyButterfly.h"
#include "crossword/daily/DailyRewardBox.h"
#include "crossword/daily/DailyRules.h"
#include "crossword/daily/DailyWordRegion.h"
#include "engine/motion/Tweens.h"
#include "engine/platform/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/bus/EventManager.h"

namespace lumi {
namespace {

// A new butterfly comes in at x = 2.7 or -2.7, at a height drawn between -1.5 and 1.5.
constexpr float kEntryX = 2.7f;
constexpr float kEntryHeight = 1.5f;
// Darkens a star not yet reached, so that its white number stands out from it.
constexpr Color kUnreachedTint = Color::Hex(0x8a93b0);

DailyButterfly::Perch PerchOf(const LetterCell& cell) {
    return {.V2Index = cell.V2Index, .position = cell.GetNode().Position(), .mul = cell.Mul()};
}

// Compares places on the board, not letters, so a crossing cell belongs to both of its words.
// Empty cells are skipped.
bool Contains(const LineWord& word, IntVector2 cell) {
    for (int i = 0; i < word.CellCount(); ++i) {
        if (word.GetCell(i) && word.GetCell(i)->V2Index == cell) return true;
    }
    return false;
}

}  // namespace

// Builds a fresh snapshot on each call, so that the star rules judge the board as it stands now.
// The two lists of a word run in parallel: shown[i] tells whether the letter at cells[i] is
// visible.
std::vector<DailyStarRules::BoardWord> DailyWordRegion::BoardWords() const {
    std::vector<DailyStarRules::BoardWord> words;
    for (const auto& [answer, line] : m_lineWords) {
        if (!line) continue;
        DailyStarRules::BoardWord& word = words.emplace_back(DailyStarRules::BoardWord{.answer = answer});
        for (int i = 0; i < line->CellCount(); ++i) {
            word.cells.push_back(line->GetCell(i)->V2Index);
            word.shown.push_back(std::ranges::find(line->HintList, i) != line->HintList.end());
        }
        // A word that the data holds as found has every letter, whatever its list says.
        if (line->IsDataShow) word.shown.assign(word.cells.size(), true);
    }
    return words;
}

// The list of shown cells lets a repeated event for the same cell pass without effect. The cell is
// added before the butterfly moves on, because ButterflyLanded reads the list to learn whether a
// butterfly still in flight has lost its letter.
void DailyWordRegion::OnFindLetterShow(const EventInfo& info) {
    const IntVector2* position = info.Value.TryAs<IntVector2>();
    if (!position || std::ranges::find(m_ShowLetterCellVector2, *position) != m_ShowLetterCellVector2.end()) return;
    m_ShowLetterCellVector2.push_back(*position);

    if (m_CurRewardBox && m_CurRewardBox->InV2Index == *position) OpenRewardBox();
    if (m_CurStarCell && m_CurStarLineWord && m_CurStarCell->V2Index == *position &&
        DailyStarRules::MovesOn(BoardWords(), m_CurStarLineWord->Answer, *position)) {
        ShowNextWordButterfly(false);
    }
}

void DailyWordRegion::FindLineWordDataShow(const EventInfo& info) {
    const Ref<LineWord>* found = info.Value.TryAs<Ref<LineWord>>();
    if (!m_CurStarCell || !found || !*found || !Contains(**found, m_CurStarCell->V2Index)) return;
    LevelHistory* history = History();
    // The mark stands until FindLineWordShow takes it, so a second word found across the same cell
    // in that time adds no star.
    if (!history || m_StarEarnedAt == m_CurStarCell->V2Index) return;
    history->AddStarCount();
    SaveLevelHistory(false);
    m_StarEarnedAt = m_CurStarCell->V2Index;
}

void DailyWordRegion::FindLineWordShow(const EventInfo& info) {
    const Ref<LineWord>* shown = info.Value.TryAs<Ref<LineWord>>();
    if (!m_StarEarnedAt || !shown || !*shown || !Contains(**shown, *m_StarEarnedAt)) return;
    // Taking the mark out first means that a second word shown across this cell starts no second
    // flight.
    const IntVector2 earnedAt = *std::exchange(m_StarEarnedAt, std::nullopt);
    // The bar fills only when the flight calls back. The stored count is already raised, so
    // without a butterfly on the letter the bar is refreshed at once.
    if (const Ref<DailyButterfly> butterfly = TakeButterflyAt(earnedAt)) {
        butterfly->FlyStarSliderAni(m_SliderParent->GetNode().Position(),
                                    {this, [this](DailyButterfly&) { RefreshStarUI(); }});
    } else {
        RefreshStarUI();
    }
    ShowNextWordButterfly(true);
}

// Besides finding the cell, this moves m_CurStarLineWord to the chosen word, or clears it when
// there is none. The answer is saved when it changes, so that ShowStartAnimationComplete can take
// up the same word when the level is entered again.
LetterCell* DailyWordRegion::GetNextNoShowLineWordCell() {
    if (CurGameState == GameState::End) return nullptr;
    const auto words = BoardWords();
    const std::string current = m_CurStarLineWord ? m_CurStarLineWord->Answer : std::string();
    const DailyStarRules::BoardWord* star = DailyStarRules::ChooseStarWord(words, current, Rng());
    m_CurStarLineWord = star ? GetLineWord(star->answer) : nullptr;
    if (!m_CurStarLineWord) return nullptr;
    if (LevelHistory* history = History(); history && history->starLineWordAnswer != star->answer) {
        history->starLineWordAnswer = star->answer;
        SaveLevelHistory(false);
    }
    const auto hidden = star->FirstHidden();
    if (!hidden) return nullptr;
    for (int i = 0; i < m_CurStarLineWord->CellCount(); ++i) {
        LetterCell* cell = m_CurStarLineWord->GetCell(i);
        if (cell && cell->V2Index == *hidden) return cell;
    }
    return nullptr;
}

// Hands the butterfly over and drops it from the list, so a caller must list it again if it is to
// be found later. Empty references go first, since the search calls through each one.
Ref<DailyButterfly> DailyWordRegion::TakeButterflyAt(IntVector2 cell) {
    std::erase_if(m_ButterFlyList, [](const Ref<DailyButterfly>& butterfly) { return !butterfly; });
    const auto found = std::ranges::find_if(
        m_ButterFlyList, [&](const Ref<DailyButterfly>& butterfly) { return butterfly->EqualsVector2(cell); });
    if (found == m_ButterFlyList.end()) return nullptr;
    Ref<DailyButterfly> butterfly = *found;
    m_ButterFlyList.erase(found);
    return butterfly;
}

void DailyWordRegion::ShowNextWordButterfly(bool IsNewButterfly) {
    if (StarCount() >= DailyRules::kMaxLevelStars) return;
    // Kept because the next line overwrites m_CurStarCell, and the butterfly is looked up by the
    // cell it sits on.
    const Ref<LetterCell> old = m_CurStarCell;
    m_CurStarCell = GetNextNoShowLineWordCell();
    if (!m_CurStarCell) return;

    Vector2 start{0};
    Ref<DailyButterfly> butterfly;
    // A butterfly still in flight is not in the list yet. In that case a new one is made, and
    // ButterflyLanded removes the old one if its letter has shown.
    if (!IsNewButterfly && old) {
        butterfly = TakeButterflyAt(old->V2Index);
        if (butterfly) start = butterfly->GetNode().Position();
    }
    if (!butterfly) {
        butterfly = Instantiate<DailyButterfly>(m_ButterPrefab, m_EffectParent);
        start = {Rng().Unit() >= 0.5f ? -kEntryX : kEntryX, Rng().Range(-kEntryHeight, kEntryHeight)};
    }
    // Within the same word the butterfly changes letters and is listed again at once. On the way
    // to another word it is listed only on landing.
    if (!IsNewButterfly && old && Contains(m_CurStarCell->GetLineWord(), old->V2Index)) {
        butterfly->ChangeLetterCellAni(PerchOf(*m_CurStarCell));
        m_ButterFlyList.push_back(butterfly);
        return;
    }
    butterfly->FlyLetterCellAni(PerchOf(*m_CurStarCell), start, {this, &DailyWordRegion::ButterflyLanded});
}

void DailyWordRegion::ButterflyLanded(DailyButterfly& butterfly, IntVector2 cell) {
    // Its letter came to light during the flight.
    if (std::ranges::find(m_ShowLetterCellVector2, cell) != m_ShowLetterCellVector2.end()) {
        return butterfly.GetNode().Destroy();
    }
    m_ButterFlyList.emplace_back(butterfly);
}

void DailyWordRegion::RefreshStarUI() {
    LevelHistory* history = History();
    if (history && history->starCount > DailyRules::kMaxLevelStars) history->starCount = DailyRules::kMaxLevelStars;
    const int stars = StarCount();
    // Stops a fill that is still running, so that two tweens do not set the bar at once.
    m_StarFill.Kill();
    const Ref<Image> fill = m_StarSlider;
    // The cast comes before the division to keep the fraction: 4 stars of ten fill the bar to 0.4.
    m_StarFill = TweenTo(
        fill, [fill] { return fill->FillAmount(); }, [fill](float amount) { fill->SetFillAmount(amount); },
        static_cast<float>(stars) / DailyRules::kMaxLevelStars, 0.3f);
    m_SliderParent->SetActive(true);
    const Ref<Image> marks[] = {m_FirstStarImage, m_SecondStarImage, m_ThirdStarImage};
    const Ref<Text> labels[] = {m_FirstStarText, m_SecondStarText, m_ThirdStarText};
    // Images, labels and kStarMarks share one index, so there may be no more marks than the three
    // entries of each array.
    for (std::size_t i = 0; i < DailyRules::kStarMarks.size(); ++i) {
        const bool reached = stars >= DailyRules::kStarMarks[i];
        marks[i]->SetSprite(reached ? m_FillStar : m_NoFillStar);
        marks[i]->SetColor(reached ? kWhite : kUnreachedTint);
        labels[i]->SetColor(reached ? kBlack : kWhite);
    }
}

}  // namespace lumi
