#pragma once

#include "engine/ui/Graphic.h"

namespace lumi {

/// A straight line with round ends between two points of the world, wherever its node is.
class LineSegment : public Graphic {
public:
    /// The width is in the node's own units.
    explicit LineSegment(float width = 20) : m_Width(width) {}

    void SetPoints(Vector2 worldFrom, Vector2 worldTo);
    Vector2 From() const { return m_From; }
    Vector2 To() const { return m_To; }
    void SetWidth(float width);

protected:
    void FillMesh(Mesh& mesh) override;

private:
    void LateUpdate() override;

    float m_Width;
    Vector2 m_From{0};
    Vector2 m_To{0};
    Vector2 m_LocalFrom{0};
    Vector2 m_LocalTo{0};
};

}  // namespace lumi
