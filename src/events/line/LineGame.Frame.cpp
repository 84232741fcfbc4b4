// How the scene opens a level, builds its board, and closes.

#include <cmath>

#include "crossword/widgets/MoneyButton.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "events/common/EventScene.h"
#include "events/line/LetterCell.h"
#include "events/line/LineGame.h"
#include "events/line/LineSpace.h"
#include "events/line/TextPreview.h"
#include "frame/util/ExtensionMethod.h"
#include "frame/widgets/ButtonTouchEffect.h"

namespace lumi::LineGame {
namespace {

constexpr float kTime = kFrameTime;
/// How far cells fly in from the side and out again.
constexpr float kCellFlight = 740;

// Where the bar at the bottom rests and where it waits off the screen.
constexpr float kBottomDefaultY = 150, kBottomAniY = -640;
constexpr TopBarPlaces kBar = kLineTopBar;
constexpr float kThemeStartY = -600;

}  // namespace

// Puts the frame at its off-screen places at once, without a tween. It has to run before the first
// GameOpenAni, which slides these nodes in and reads the money button's place to decide whether
// the side buttons move.
void LineGame::HideFrame() {
    // An empty coordinate keeps the node's present one, so each node shifts along a single axis.
    const auto place = [](const NodeRef& node, std::optional<float> x, std::optional<float> y) {
        const Vector2 at = node->AnchoredPosition();
        node->SetAnchoredPosition({x.value_or(at.x), y.value_or(at.y)});
    };
    place(Bottom, {}, kBottomAniY);
    place(LevelText, {}, kBar.levelOffY);
    place(CloseBtn, kBar.closeOffX, {});
    place(m_MoneyButton, kBar.moneyOffX, {});
    place(WordOnlineBtn, kBar.dictionaryOffX, {});
}

// Plays the opening on one timeline: the theme plate grows in the lower half until 0.4 s, then
// from 0.8 s it rises to the centre while the bars slide in and the board plate fades in.
void LineGame::GameOpenAni(Action callback) {
    m_OpenAni.Kill();
    ThemeRoot->SetLocalScale(0.5f);
    BoardPlate->SetAlpha(0);
    ThemeRoot->SetAnchoredPosition({0, kThemeStartY});
    m_OpenAni = Sequence(this)
                    .Insert(0, ScaleTo(ThemeRoot, 1, 0.4f).SetEase(Ease::OutBack))
                    .Insert(0.8f, MoveYTo(ThemeRoot, Space::Anchored, 0, 0.5f))
                    .Insert(0.8f, MoveYTo(Bottom, Space::Anchored, kBottomDefaultY, kTime))
                    .Insert(0.8f, MoveYTo(LevelText, Space::Anchored, kBar.levelY, kTime));
    // After a completed level GameCloseAni leaves the three side buttons in place, so they slide
    // in only when the money button is away from its rest. It stands for the other two, which move
    // together with it; the tolerance of 1 absorbs rounding.
    if (std::abs(m_MoneyButton->GetNode().AnchoredPosition().x - kBar.moneyX) > 1) {
        m_OpenAni.Insert(0.8f, MoveXTo(CloseBtn, Space::Anchored, kBar.closeX, kTime).SetEase(Ease::OutBack))
            .Insert(0.8f, MoveXTo(m_MoneyButton, Space::Anchored, kBar.moneyX, kTime).SetEase(Ease::OutBack))
            .Insert(0.8f, MoveXTo(WordOnlineBtn, Space::Anchored, kBar.dictionaryX, kTime).SetEase(Ease::OutBack));
    }
    // The cells are built at 1.0 s and the callback follows at 1.35 s. GameStart looks cells up to
    // draw the found bars, so it must come after BuildBoard.
    m_OpenAni.Insert(0.8f, FadeTo(BoardPlate, 1, kTime))
        .InsertCallback(1.0f, {this, &LineGame::BuildBoard})
        .InsertCallback(1.35f, std::move(callback));
    m_OpenAni.SetId("GameOpenAni");
}

// Creates one cell for each letter of the layout and sends it to its place from the nearer side.
// Load has set the row and column counts by now; the container size is read here, when the board
// is built.
void LineGame::BuildBoard() {
    m_TextPreview->ShowOrCloseAni(true);
    m_Board = LineBoard::Measure(LetterParent->Size(), m_Board.RowSize, m_Board.ColumnSize);
    // Starts from an empty grid; a place that no letter takes keeps an empty reference, which
    // users of the grid have to check.
    LetterCellArray.assign(m_Board.RowSize, std::vector<Ref<LetterCell>>(m_Board.ColumnSize));
    for (const auto& [word, letters] : m_LevelHistory.LetterDataDict) {
        for (const LetterData& letter : letters) {
            auto& cell = Instantiate<LetterCell>(LetterCellPrefab, LetterParent);
            cell.Init(letter, m_Board.LetterScale);
            cell.OpenWord = {this, &LineGame::ShowFoundWord};
            const Vector2 at = CellPositionOf(letter.Row, letter.Col);
            // With 5 columns the integer half is 2, so columns 0 and 1 come from the left and 2 to
            // 4 from the right. GameCloseAni splits them the same way.
            const bool fromLeft = letter.Col + 1 <= m_Board.ColumnSize / 2;
            cell.GetNode().SetAnchoredPosition({at.x + (fromLeft ? -kCellFlight : kCellFlight), at.y});
            MoveTo(cell, Space::Anchored, at, kTime);
            // Row and column index the grid directly, so the layout has to fit the counts that
            // Load took from the history.
            LetterCellArray[letter.Row][letter.Col] = cell;
        }
    }
}

// Runs two things after the same delay: a delayed call that clears the bars and sends the cells
// off, and the sequence that folds up the frame. The callback belongs to the sequence and comes
// once the frame is gone.
void LineGame::GameCloseAni(float delay, bool isComplete, Action callback) {
    m_CloseAni.Kill();
    DelayedCall(delay, {this, [this] {
                            // The bars go first, because they are placed separately from the cells
                            // and would stay hanging as the cells fly out.
                            RecoveryLineSpace();
                            ClearTransformChild(LineSpaceParent);
                            m_FoundLineSpaceList.clear();
                            for (const auto& row : LetterCellArray) {
                                for (const auto& cell : row) {
                                    if (!cell) continue;
                                    const bool toLeft = cell->Col + 1 <= m_Board.ColumnSize / 2;
                                    MoveBy(cell, {toLeft ? -kCellFlight : kCellFlight, 0}, 0.2f, Space::Anchored);
                                }
                            }
                        }});
    m_CloseAni = Sequence(this)
                     .AppendInterval(delay)
                     .AppendCallback({this, [this] { m_TextPreview->ShowOrCloseAni(false); }})
                     .Append(ScaleTo(ThemeRoot, 0, kTime))
                     .Join(FadeTo(BoardPlate, 0, kTime))
                     .Join(MoveYTo(Bottom, Space::Anchored, kBottomAniY, kTime))
                     .Join(MoveYTo(LevelText, Space::Anchored, kBar.levelOffY, kTime));
    // After a completed level the side buttons stay for the next one; on leaving the scene they
    // slide out too.
    if (!isComplete) {
        m_CloseAni.Join(MoveXTo(CloseBtn, Space::Anchored, kBar.closeOffX, kTime).SetEase(Ease::InBack))
            .Join(MoveXTo(m_MoneyButton, Space::Anchored, kBar.moneyOffX, kTime).SetEase(Ease::InBack))
            .Join(MoveXTo(WordOnlineBtn, Space::Anchored, kBar.dictionaryOffX, kTime).SetEase(Ease::InBack));
    }
    m_CloseAni.OnComplete(std::move(callback));
    m_CloseAni.SetId("GameCloseAni");
}

}  // namespace lumi::LineGame
