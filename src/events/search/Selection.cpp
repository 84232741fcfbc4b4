/*
 * Turns a drag into a straight run of cells and settles which text it stands for on release.
 * `Select` snaps the drag to one of eight directions and stops it at the board's edge;
 * `ReleasedText` then takes that selection and allows for a quick flick. `BoardLayout` supplies
 * the cell side that these lengths are measured against.
 */
#include "events/search/Selection.h"

#include <numbers>

namespace lumi::SearchGame {
namespace {

constexpr int kDirections = 8;
/// In units a second.
constexpr float kFlickSpeed = 1000;

bool IsStraight(Direction direction) {
    bool isStraight = false;
    PuzzleLevel::GetDirectionEuler(direction, isStraight);
    return isStraight;
}

/// Directions run clockwise from the east, and each owns the sector around it.
Direction DirectionOf(Vector2 drag) {
    const float clockwise = std::fmod(360 - AngleOf(drag), 360.0f);
    // 350 degrees clockwise gives 350 / 45 = 7.8, rounded to 8; the remainder brings that back to
    // 0, the east.
    return static_cast<Direction>(RoundToInt(clockwise / (360.0f / kDirections)) % kDirections);
}

int CellsToEdge(IntVector2 size, IntVector2 start, IntVector2 step) {
    int count = 0;
    while (size.CheckInRange(start + step * (count + 1), false)) ++count;
    return count;
}

}  // namespace

// With 6 columns and 8 rows the margin is 50. The width allows 912 / 6 = 152 and the height 874 /
// 8 = 109.25, so cells are 109.25 wide and stay square.
BoardLayout::BoardLayout(IntVector2 size)
    : margin(Lerp(50.0f, 30.0f, (size.y - 6) / 5.0f)),
      cellSide(std::min((LetterPanelWidth - 2 * margin) / size.y, (LetterPanelHeight - 2 * margin) / size.x)),
      gridSize(cellSide * size.y, cellSide * size.x) {}

float StepLength(Direction direction) {
    return IsStraight(direction) ? 1 : std::numbers::sqrt2_v<float>;
}

Selection Select(const PuzzleLevel& level, IntVector2 start, Vector2 drag, float cellSide) {
    const Direction direction = DirectionOf(drag);
    const IntVector2 step = PuzzleLevel::GetDirectionAddVector(direction);
    const float multiple = StepLength(direction);
    // A diagonal counts only as far as both axes have gone: (200, 120) gives 120 * 1.41 = 170.
    // With cells of 100 that is 1.2 steps, so two cells are selected.
    const float dragged =
        IsStraight(direction) ? glm::length(drag) : std::min(std::abs(drag.x), std::abs(drag.y)) * multiple;

    Selection selection{direction, std::min(dragged, cellSide * multiple * CellsToEdge(level.Size, start, step))};
    const int count = RoundToInt(selection.length / (multiple * cellSide));
    for (int i = 0; i <= count; ++i) {
        selection.cells.push_back(start + step * i);
        selection.text += level.AllLetterDataDic.At(selection.cells.back()).Letter;
    }
    return selection;
}

std::string ReleasedText(const PuzzleLevel& level, const Selection& selection, float distance, float seconds) {
    const auto& answers = level.AllAnswerDataDic;
    const std::string& text = selection.text;
    // 300 units in 0.2 seconds is a flick, since 300 > 200. An exact answer still wins, then the
    // text one letter shorter, then one longer.
    const bool isFlick = distance > kFlickSpeed * seconds;
    if (!isFlick || answers.Contains(text)) return text;

    if (std::string shorter = text.substr(0, text.size() - 1); answers.Contains(shorter)) return shorter;
    const IntVector2 beyond = selection.cells.back() + PuzzleLevel::GetDirectionAddVector(selection.direction);
    const LetterData* next = level.AllLetterDataDic.Find(beyond);
    return next && answers.Contains(text + next->Letter) ? text + next->Letter : text;
}

}  // namespace lumi::SearchGame
