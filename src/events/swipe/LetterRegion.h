#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "events/swipe/PuzzleLetter.h"
#include "events/swipe/PuzzleLevelHistory.h"
#include "events/swipe/SwipeRules.h"

namespace lumi {
class Image;
class Timer;
class TracedWord;
}  // namespace lumi

namespace lumi::SwipeGame {

/// The wall of letter tiles: it builds a tile for each open letter of the wall it is handed, follows the swipe path,
/// shows how a released swipe was judged, and moves the tiles when the wall changes. On the first level it also runs
/// the guide, a hand that shows which tiles to swipe. It reads the level only from what each call hands it.
class LetterRegion : public Component {
public:
    using DragAction = PuzzleLetter::DragAction;

    /// A pointer that presses or enters a tile goes to `onDrag`.
    void LoadLevel(const PuzzleLevelHistory& history, bool needGuide, const DragAction& onDrag);
    void ShowEnterAni();
    void ShowExitAni();
    /// Moves every tile to the cell of its record; `center` makes them all jump.
    void ChangeLayout(const PuzzleLevelHistory& history, bool center);
    /// Spells the path in the bubble above the wall; an empty path closes it.
    void ShowPressWord(const std::vector<IntVector2>& path, bool isPress);
    bool CheckContain(IntVector2 cell) const { return m_allPuzzleLetter.contains(cell); }
    void SelectedLetter(IntVector2 cell, bool isCheck);
    /// Shows a swipe that `history` has just taken: the tiles it dropped or added, the shake of a miss, and for a find
    /// the tiles that trade letters and those that go. Gives where the path's tiles stood, for the flying letters.
    std::vector<Vector2> ShowSwipe(const PuzzleLevelHistory& history, const SwipeJudgement& judged);
    void HintLetter(const std::string& answer, int index);
    /// In the world.
    Vector2 GetLetterPosition(const std::string& answer, int index) const;

    // The guide.
    void StartGuide();
    /// After a find, while the guide is on: guides the next answer of the wall as it now stands.
    void GuideNext(const PuzzleLevelHistory& history);
    /// The answer being guided; null when there is none.
    const PuzzleAnswerData* GetGuiAnswerData() const { return m_GuideAnswer ? &*m_GuideAnswer : nullptr; }

    Ref<Node> m_Content;
    Ref<Node> m_GuideContent;
    Ref<Node> m_GuideHand;
    Ref<Image> m_Shadow;
    Ref<TracedWord> m_PressWord;
    Template m_PuzzleLetter;
    /// Shown while the guide is on; owned by the scene.
    Ref<Node> m_GuideMask;

private:
    void CreatePuzzleLetter(const PuzzleLevelHistory& history, const DragAction& onDrag);
    Ref<PuzzleLetter> TileAt(IntVector2 cell) const;
    /// Gives every tile the record that now stands in its cell.
    void RebindTiles(const PuzzleLevelHistory& history);
    void ChooseGuideAnswer(const PuzzleLevelHistory& history);
    void EndGuide();
    Routine StartMoveHand();

    std::map<IntVector2, Ref<PuzzleLetter>> m_allPuzzleLetter;
    std::map<std::string, std::vector<Ref<PuzzleLetter>>> m_allPuzzleAnswer;
    std::vector<IntVector2> m_AllLetterSortList;
    /// The path as last shown.
    std::vector<IntVector2> m_PressPath;
    bool m_sliding = false;

    bool m_needGuide = false;
    bool m_isInGuide = false;
    std::optional<PuzzleAnswerData> m_GuideAnswer;
    Ref<Timer> m_GuideTimer;
    std::vector<Ref<PuzzleLetter>> m_letterArray;
};

}  // namespace lumi::SwipeGame
