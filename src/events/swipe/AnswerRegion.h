#pragma once

#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/scene/Scene.h"
#include "events/swipe/PuzzleLevelHistory.h"

namespace lumi {
class CanvasGroup;
class Image;
class LineSpaceEffect;
}  // namespace lumi

namespace lumi::SwipeGame {

class PuzzleLineWord;

/// The answer slots above the wall, shortest first, in centred rows; a long list is drawn smaller. It also places the
/// bubble that spells the swipe, below the rows.
class AnswerRegion : public Component {
public:
    using WordAction = Callback<void(const std::string&)>;

    /// `colors` is the order in which found answers' bars take the seven colours, from the answers found before on;
    /// a tap on a found answer goes to `onOpenWord`.
    void LoadLevel(const PuzzleLevelHistory& history, std::vector<int> colors, const WordAction& onOpenWord);
    void ShowEnterAni();
    void ShowExitAni();
    void FindAnswer(const std::string& answer);
    void HintCell(const std::string& answer, int index);
    /// In the world.
    Vector2 GetCellPosition(const std::string& answer, int index) const;
    Ref<PuzzleLineWord> GetPuzzleLineWord(const std::string& answer) const;
    void ShowAnswerRepeatAni(const std::string& answer);
    std::vector<Ref<LineSpaceEffect>> GameComplete();

    Ref<Node> m_GridLayout;
    /// Behind the rows; as high as they need.
    Ref<Image> m_Card;
    Template m_PuzzleLineWord;
    Ref<CanvasGroup> m_CanvasGroup;
    Ref<Node> m_PressWord;

private:
    int NextColor();

    std::vector<int> m_Colors;
    std::size_t m_NextColor = 0;
    std::vector<Ref<Node>> m_puzzleLineParentList;
    OrderedMap<std::string, Ref<PuzzleLineWord>> m_puzzleLineDic;
};

}  // namespace lumi::SwipeGame
