/*
 * Builds the wall's tiles and keeps two indexes of them: by cell, for the swipe path, and by
 * answer and letter index, for hints and the guide. LoadLevel fills both. A swipe then goes
 * through ShowPressWord while it grows and through ShowSwipe once it is judged, which takes found
 * tiles out of both indexes. ChangeLayout follows when the records have new cells, and re-keys the
 * cell index. The guide shares m_sliding, m_PressPath and the timer with these methods.
 */
#include "events/swipe/LetterRegion.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Image.h"
#include "events/common/TracedWord.h"
#include "events/swipe/PuzzleLetter.h"
#include "frame/timer/Timer.h"
#include "skin/Theme.h"

namespace lumi::SwipeGame {
namespace {

constexpr float kEnterTime = 0.5f;

}  // namespace

void LetterRegion::LoadLevel(const PuzzleLevelHistory& history, bool needGuide, const DragAction& onDrag) {
    m_needGuide = needGuide;
    m_isInGuide = false;
    if (m_GuideTimer) m_GuideTimer->DestroyComponent();
    m_GuideTimer = {};
    if (needGuide) {
        m_GuideTimer = CreateTimer(*this);
        // Starts the hand again after an idle spell. A firing while the hand still runs has no
        // effect, because StartMoveHand lets only one run through.
        m_GuideTimer->SetTimer(2, {this, [this] { StartRoutine(StartMoveHand()); }});
    }
    m_GuideHand->SetActive(false);
    ChooseGuideAnswer(history);
    CreatePuzzleLetter(history, onDrag);
}

void LetterRegion::CreatePuzzleLetter(const PuzzleLevelHistory& history, const DragAction& onDrag) {
    for (const auto& [cell, tile] : m_allPuzzleLetter) {
        if (tile) tile->GetNode().Destroy();
    }
    m_allPuzzleLetter.clear();
    m_allPuzzleAnswer.clear();
    m_letterArray.clear();

    const WallGeometry geometry(history);
    m_Shadow->GetNode().SetSizeDelta(geometry.ShadowSize());
    m_Shadow->SetActive(false);
    for (const PuzzleAnswerData* answer : history.GetNotFindAnswer()) {
        // Tiles are stored by `letter.index`, the place in the spelling, and not by their order in
        // letterList. A list whose indexes run 2, 1, 0 still fills slots 0, 1, 2, so hints and the
        // guide follow the word as it is read.
        auto& tiles = m_allPuzzleAnswer[answer->answer];
        tiles.resize(answer->letterList.size());
        const bool swipeable = history.CheckAnswerCanPress(answer->answer);
        for (const PuzzleLetterData& letter : answer->letterList) {
            auto& tile = Instantiate<PuzzleLetter>(m_PuzzleLetter, m_Content);
            tile.Init(letter, geometry.TilePosition(letter.intV2), geometry.side, swipeable, onDrag);
            m_allPuzzleLetter[letter.intV2] = tile;
            if (letter.index >= 0 && letter.index < std::ssize(tiles)) tiles[letter.index] = tile;
        }
    }
    // A snapshot of the cells in map order, taken once per level; it fixes the order in which
    // tiles enter and which tile comes last.
    m_AllLetterSortList.clear();
    for (const auto& [cell, tile] : m_allPuzzleLetter) m_AllLetterSortList.push_back(cell);
}

Ref<PuzzleLetter> LetterRegion::TileAt(IntVector2 cell) const {
    const auto found = m_allPuzzleLetter.find(cell);
    return found == m_allPuzzleLetter.end() ? Ref<PuzzleLetter>() : found->second;
}

void LetterRegion::ShowEnterAni() {
    if (m_needGuide && !m_AllLetterSortList.empty()) {
        if (const auto last = TileAt(m_AllLetterSortList.back())) {
            // The guide hangs on the last tile's event so that it starts after the entrance; the
            // event is set before any PlayStartAni call.
            last->m_LastLetterEvent = {this, [this] {
                                           m_GuideMask->SetActive(true);
                                           StartGuide();
                                       }};
        }
    }
    m_Shadow->SetActive(true);
    m_Shadow->SetColor(m_Shadow->GetColor().WithAlpha(0));
    FadeTo(m_Shadow, skin::kGlass.a, kEnterTime);
    // The step shrinks as the wall grows, which keeps the spread at 0.5 in total: 20 tiles give
    // 0.025 each. The lower bound of 1 avoids a division by zero on an empty wall.
    const float step = kEnterTime / static_cast<float>(std::max<std::size_t>(m_AllLetterSortList.size(), 1));
    for (int i = 0; i < std::ssize(m_AllLetterSortList); ++i) {
        if (const auto tile = TileAt(m_AllLetterSortList[i])) {
            tile->GetNode().SetAsLastSibling();
            tile->PlayStartAni(i, step);
        }
    }
}

void LetterRegion::ShowExitAni() {
    if (m_allPuzzleLetter.empty()) return;
    FadeTo(m_Shadow, 0, kEnterTime).OnComplete({this, [this] { m_Shadow->SetActive(false); }});
    const float step = kEnterTime / static_cast<float>(m_allPuzzleLetter.size());
    int i = 0;
    // Tiles leave in the reverse of map order; `i` advances only for tiles that still exist, so
    // gaps cause no pause.
    for (auto tile = m_allPuzzleLetter.rbegin(); tile != m_allPuzzleLetter.rend(); ++tile) {
        if (tile->second) tile->second->PlayExitAni(i++, step);
    }
}

// A tile finds its new cell through its own answer and index, so each live tile must still have a
// record in `history`. After a swipe that traded letters, RebindTiles has to run first.
void LetterRegion::ChangeLayout(const PuzzleLevelHistory& history, bool center) {
    const WallGeometry geometry(history);
    m_Shadow->GetNode().SetSizeDelta(geometry.ShadowSize());
    // Built apart from the old map, because a tile may move into a cell whose own tile has not
    // been handled yet.
    std::map<IntVector2, Ref<PuzzleLetter>> cells;
    for (const auto& [cell, tile] : m_allPuzzleLetter) {
        if (!tile) continue;
        const PuzzleAnswerData& answer = history.PuzzleAnswerDic.At(tile->Answer());
        const PuzzleLetterData& record = *answer.LetterAt(tile->Index());
        // When two records share a cell, the first tile keeps the entry; the second is still moved
        // but can no longer be reached by cell.
        if (!cells.emplace(record.intV2, tile).second) LogWarning("坐标重复：{}", record.intV2.ToString());
        tile->ChangePos(record, geometry.TilePosition(record.intV2), geometry.side, center,
                        history.CheckAnswerCanPress(answer.answer));
    }
    m_allPuzzleLetter = std::move(cells);
    for (const auto& [cell, tile] : m_allPuzzleLetter) tile->GetNode().SetAsLastSibling();
}

// Here the tiles stay where they are and the records change hands, the opposite of ChangeLayout.
// The answer index is rebuilt from the cells.
void LetterRegion::RebindTiles(const PuzzleLevelHistory& history) {
    m_allPuzzleAnswer.clear();
    for (const PuzzleAnswerData* answer : history.GetNotFindAnswer()) {
        // Sized before the tiles are filled in, because `at` below throws on an index beyond the
        // list.
        m_allPuzzleAnswer[answer->answer].resize(answer->letterList.size());
    }
    const WallCells cells(history);
    for (const auto& [cell, tile] : m_allPuzzleLetter) {
        const PuzzleLetterData* record = cells.At(cell);
        if (!tile || !record) continue;
        tile->Rebind(*record);
        m_allPuzzleAnswer[record->answer].at(record->index) = tile;
    }
}

void LetterRegion::ShowPressWord(const std::vector<IntVector2>& path, bool isPress) {
    m_PressPath = path;
    std::string text;
    for (const IntVector2 cell : path) {
        if (const auto tile = TileAt(cell)) text += tile->Letter();
    }
    // Comparing the old and new state picks the bubble's action: empty to filled opens it, filled
    // to filled changes the text, filled to empty closes it, and empty to empty does nothing.
    const bool wasSliding = m_sliding;
    m_sliding = !path.empty();
    if (m_sliding && !wasSliding) {
        m_PressWord->StartShowText(skin::kTeal, text);
    } else if (m_sliding) {
        m_PressWord->SetText(text);
    } else if (wasSliding) {
        m_PressWord->OnLoad();
    }
    if (!m_needGuide || !isPress || !m_GuideTimer) return;
    // The timer rests during a swipe and counts from the start after release, so the hand does not
    // return in the middle of a swipe.
    if (m_sliding) {
        m_GuideTimer->Pause();
    } else {
        m_GuideTimer->Resume();
        m_GuideTimer->Restart();
    }
}

void LetterRegion::SelectedLetter(IntVector2 cell, bool isCheck) {
    const auto tile = TileAt(cell);
    if (!tile) return LogWarning("Error, please check code.");
    tile->OnCheckLetter(isCheck);
}

// `history` must already hold the result of the swipe. The positions skip cells without a tile, so
// there can be fewer of them than cells in the path.
std::vector<Vector2> LetterRegion::ShowSwipe(const PuzzleLevelHistory& history, const SwipeJudgement& judged) {
    if (judged.dropped) SelectedLetter(*judged.dropped, false);
    if (judged.added) SelectedLetter(*judged.added, true);
    const bool found = judged.result == PressResult::Answer;
    // The path spelled the answer with tiles that belong to other records. They trade records
    // before the path's tiles leave the cell index, since RebindTiles walks that index.
    if (found && !judged.exact) RebindTiles(history);
    std::vector<Vector2> positions;
    for (const IntVector2 cell : judged.path) {
        const auto tile = TileAt(cell);
        if (!tile) continue;
        positions.push_back(tile->GetTextPosition());
        tile->OnPressOver(judged.result, judged.horizontal);
        // From here CheckContain is false for the cell, although `tile` still refers to the tile.
        if (found) m_allPuzzleLetter.erase(cell);
    }
    if (!found) return positions;
    m_allPuzzleAnswer.erase(judged.text);
    // Drops the empty references from the guide's list.
    std::erase(m_letterArray, Ref<PuzzleLetter>());
    if (history.IsComplete()) m_Shadow->GetNode().SetSizeDelta({0, 0});
    return positions;
}

void LetterRegion::HintLetter(const std::string& answer, int index) {
    const auto tiles = m_allPuzzleAnswer.find(answer);
    if (tiles == m_allPuzzleAnswer.end() || index < 0 || index >= std::ssize(tiles->second)) return;
    if (const auto tile = tiles->second[index]) tile->HintLetter();
}

// Falls back to the region's own position when the answer, the index or the tile is gone, so
// callers get a usable point in every case.
Vector2 LetterRegion::GetLetterPosition(const std::string& answer, int index) const {
    const auto tiles = m_allPuzzleAnswer.find(answer);
    if (tiles == m_allPuzzleAnswer.end() || index < 0 || index >= std::ssize(tiles->second))
        return GetNode().Position();
    const auto tile = tiles->second[index];
    return tile ? tile->GetTextPosition() : GetNode().Position();
}

}  // namespace lumi::SwipeGame
