#include "crossword/level/BoardLayout.h"

#include <algorithm>

namespace lumi::BoardLayout {
namespace {

float Span(float cell, int count) {
    return cell * static_cast<float>(count) + cell * static_cast<float>(count - 1) * SpaceScale;
}

/// Whether a cell of the board, laid out in the area drawn in by `inset`, lies under the corner.
bool Covers(Vector2 area, Vector2 inset, const Rect& corner, int rows, int cols,
            const std::vector<AnswerInfo>& answers) {
    const Vector2 inner{area.x - 2 * inset.x, area.y - inset.y};
    const float cell = GetCellSize(inner, rows, cols);
    const float step = cell * (1 + SpaceScale);
    for (const AnswerInfo& info : answers) {
        const Vector2 first = WordPosition(inner, cell, rows, cols, info) + Vector2{inset.x, -inset.y};
        const Vector2 along = info.IsHorizontal() ? Vector2{step, 0} : Vector2{0, -step};
        for (std::size_t i = 0; i < info.answer.size(); ++i) {
            const Vector2 topLeft = first + along * static_cast<float>(i);
            const Rect rect{{topLeft.x, topLeft.y - cell}, {topLeft.x + cell, topLeft.y}};
            if (!rect.Intersect(corner).Empty()) return true;
        }
    }
    return false;
}

/// The least inset along `direction`, in whole units, with which no cell lies under the corner; `limit` clears it
/// for certain.
Vector2 LeastInset(Vector2 area, Vector2 direction, float limit, const Rect& corner, int rows, int cols,
                   const std::vector<AnswerInfo>& answers) {
    for (float inset = 1; inset < limit; ++inset) {
        if (!Covers(area, direction * inset, corner, rows, cols, answers)) return direction * inset;
    }
    return direction * limit;
}

}  // namespace

float GetCellSize(Vector2 area, int rows, int cols) {
    const float byHeight = area.y / (static_cast<float>(rows) + SpaceScale * static_cast<float>(rows - 1));
    const float byWidth = area.x / (static_cast<float>(cols) + SpaceScale * static_cast<float>(cols - 1));
    return std::min({byHeight, byWidth, kMaxCell});
}

Vector2 WordPosition(Vector2 area, float cell, int rows, int cols, const AnswerInfo& info) {
    const float step = cell * (1 + SpaceScale);
    const float x = (area.x - Span(cell, cols)) / 2 + step * static_cast<float>(info.firstLetterCol);
    const float y = (area.y - Span(cell, rows)) / 2 + step * static_cast<float>(info.firstLetterRow);
    return {x, -y};
}

float WordLength(float cell, int letters) {
    return Span(cell, letters);
}

Vector2 ClearCorner(Vector2 area, const Rect& corner, int rows, int cols, const std::vector<AnswerInfo>& answers) {
    if (!Covers(area, {0, 0}, corner, rows, cols, answers)) return {0, 0};
    // Below the corner, or between it and its mirror image, no cell can reach it.
    const Vector2 fromTop = LeastInset(area, {0, 1}, std::max(-corner.min.y, 0.0f), corner, rows, cols, answers);
    const Vector2 fromSides = LeastInset(area, {1, 0}, std::max(corner.max.x, 0.0f), corner, rows, cols, answers);
    const float topCell = GetCellSize({area.x, area.y - fromTop.y}, rows, cols);
    const float sideCell = GetCellSize({area.x - 2 * fromSides.x, area.y}, rows, cols);
    return topCell >= sideCell ? fromTop : fromSides;
}

}  // namespace lumi::BoardLayout
