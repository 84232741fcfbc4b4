#include "crossword/level/BoardLayout.h"

#include <algorithm>

namespace lumi::BoardLayout {
namespace {

float Span(float cell, int count) {
    return cell * static_cast<float>(count) + cell * static_cast<float>(count - 1) * SpaceScale;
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

}  // namespace lumi::BoardLayout
