#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "events/swipe/PuzzleLevelHistory.h"
#include "events/swipe/SwipeRules.h"

namespace lumi {
class Image;
class Timer;
class TracedWord;
}  // namespace lumi

namespace lumi::SwipeGame {

class PuzzleLetter;

/// The wall of letter tiles: it builds the tiles of the open answers, follows the swipe path, judges a released swipe,
/// and moves the tiles when the wall changes. On the first level it also runs the guide, a hand that shows which tiles
/// to swipe.
class LetterRegion : public Component {
public:
    void LoadLevel(bool needGuide);
    void ShowEnterAni();
    void ShowExitAni();
    /// Moves every tile to the cell of its record; `center` makes them all jump.
    void ChangeLayout(bool center);
    void ShowPressWord(bool isPress);
    bool CheckContain(IntVector2 cell) const { return m_allPuzzleLetter.contains(cell); }
    void SelectedLetter(IntVector2 cell, bool isCheck);
    void CheckAnswer(std::vector<IntVector2> path, double duration);
    void HintLetter(const std::string& answer, int index);
    /// In the world.
    Vector2 GetLetterPosition(const std::string& answer, int index) const;

    // The guide.
    void StartGuide();
    const PuzzleAnswerData* GetGuiAnswerData() const;

    Ref<Node> m_Content;
    Ref<Node> m_GuideContent;
    Ref<Node> m_GuideHand;
    Ref<Image> m_Shadow;
    Ref<TracedWord> m_PressWord;
    Template m_PuzzleLetter;
    /// Shown while the guide is on; owned by the scene.
    Ref<Node> m_GuideMask;

private:
    void CreatePuzzleLetter();
    Ref<PuzzleLetter> TileAt(IntVector2 cell) const;
    /// Gives every tile the record that now stands in its cell.
    void RebindTiles();
    void FindAnswerSuccess(bool exact, const std::string& answer);
    void EndGuide();
    Routine StartMoveHand();

    std::vector<std::string> m_answerList;
    std::map<IntVector2, Ref<PuzzleLetter>> m_allPuzzleLetter;
    std::map<std::string, std::vector<Ref<PuzzleLetter>>> m_allPuzzleAnswer;
    std::vector<IntVector2> m_AllLetterSortList;
    bool m_sliding = false;

    bool m_needGuide = false;
    bool m_isInGuide = false;
    Ref<Timer> m_GuideTimer;
    std::vector<Ref<PuzzleLetter>> m_letterArray;
};

}  // namespace lumi::SwipeGame
