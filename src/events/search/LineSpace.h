#pragma once

#include "data/levels/SearchLevel.h"
#include "engine/core/Color.h"
#include "engine/scene/Node.h"

namespace lumi {
class Image;
class LineSpaceEffect;
}  // namespace lumi

namespace lumi::SearchGame {

/// A coloured capsule under the letters. It follows a drag, marks a hinted start as a dot, stays over a found word, and
/// turns into a light when the level ends.
class LineSpace : public Component {
public:
    /// A dot on that cell.
    void SetStartPos(IntVector2 startPos, Color color, float cellSide);
    void ShowPoint() { ShowLine(Direction::E, 0); }
    /// Reaches `length` canvas units beyond the start cell.
    void ShowLine(Direction direction, float length);
    /// Lies over `steps` more cells for good; a word just found sends out a ring.
    void ShowAnswerLine(Direction direction, int steps, bool isFind);
    void SetColor(Color color);
    Color GetColor() const { return m_Color; }
    /// Shrinks to a dot at its middle, which lights up.
    Ref<LineSpaceEffect> ChangeToLight();

    /// Turns about the start cell's centre.
    Ref<Node> m_RotatorRect;
    /// The bar, laid out in units of its own and scaled to the cell.
    Ref<Node> m_LineRect;
    Ref<Image> m_LineImage;
    Ref<Image> m_LineRing;
    Ref<LineSpaceEffect> m_LineEffect;

private:
    void PlayFoundPop();

    float m_CellSide = 1;
    Color m_Color;
};

void BuildLineSpace(Node& root);

}  // namespace lumi::SearchGame
