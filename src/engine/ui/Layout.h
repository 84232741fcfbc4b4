#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace lumi {

/// Doubles as the index of a vector's component.
enum Axis { kHorizontal, kVertical };

struct Padding {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vector2 Total() const { return {left + right, top + bottom}; }
};

/// The sides on which a node takes the size of what it holds.
enum class FitSize { None, Width, Height, Both };

/// While enabled, tells the parent's layout what size to give this node. A negative side is left to the layout.
class LayoutElement : public Component {
public:
    explicit LayoutElement(Vector2 preferredSize = {-1, -1}) : m_PreferredSize(preferredSize) {}

    Vector2 PreferredSize() const { return m_PreferredSize; }
    void SetPreferredSize(Vector2 size);
    /// The layout leaves an ignored node where it is.
    bool Ignored() const { return m_Ignored; }
    void SetIgnored(bool ignored);

protected:
    void OnEnable() override { GetNode().NotifyLayout(); }
    void OnDisable() override { GetNode().NotifyLayout(); }

private:
    Vector2 m_PreferredSize;
    bool m_Ignored = false;
};

/// Arranges the shown children of its node, anchored at its top left, before each frame in which something changed.
class Layout : public Component {
public:
    /// Arranges at once, the layouts below first, so that positions can be read in this frame.
    void Rebuild();
    void RebuildIfChanged();

protected:
    explicit Layout(FitSize fit) : m_Fit(fit) {}

    virtual void Arrange(const std::vector<Node*>& children) = 0;

    void OnEnable() override { m_Changed = true; }
    void OnLayoutChanged() override { m_Changed = true; }
    /// Gives the node that size on the sides that it fits.
    void FitTo(Vector2 size);

private:
    void LateUpdate() override { RebuildIfChanged(); }

    FitSize m_Fit;
    bool m_Changed = true;
    bool m_Rebuilding = false;
    std::vector<Node*> m_Children;  // Only during a rebuild; kept for its memory.
};

/// Rebuilds at once every layout of the node and below it, also while they are hidden.
void RebuildLayout(const NodeRef& node);

struct LineOptions {
    float spacing = 0;
    Padding padding;
    /// Where the children stand in the node, as a share of it.
    Vector2 alignment{0.5f, 0.5f};
    FitSize fit = FitSize::None;
    /// Along the line, a child that shows a text gets that text's size instead of keeping its own.
    bool measuresTexts = false;
    /// Across the line, children fill the node.
    bool stretches = false;
};

/// Children one after another: `Make<VerticalLayout>(parent, "List", LineOptions{.spacing = 20})`.
class LineLayout : public Layout {
public:
    const LineOptions& Options() const { return m_Options; }
    void SetSpacing(float spacing);

protected:
    LineLayout(Axis axis, const LineOptions& options) : Layout(options.fit), m_Axis(axis), m_Options(options) {}

    void Arrange(const std::vector<Node*>& children) override;

private:
    Vector2 WantedSize(Node& child) const;

    Axis m_Axis;
    LineOptions m_Options;
};

class HorizontalLayout : public LineLayout {
public:
    explicit HorizontalLayout(const LineOptions& options = {}) : LineLayout(kHorizontal, options) {}
};

class VerticalLayout : public LineLayout {
public:
    explicit VerticalLayout(const LineOptions& options = {}) : LineLayout(kVertical, options) {}
};

struct GridOptions {
    Vector2 cellSize{100};
    Vector2 spacing{0};
    /// With 0, as many as the node's width holds.
    int columns = 0;
    Padding padding;
    Vector2 alignment{0.5f, 0.5f};
    FitSize fit = FitSize::None;
};

/// Children in cells of one size, row by row from the top left.
class GridLayout : public Layout {
public:
    explicit GridLayout(const GridOptions& options = {}) : Layout(options.fit), m_Options(options) {}

    Vector2 CellSize() const { return m_Options.cellSize; }
    void SetCellSize(Vector2 size);
    Vector2 Spacing() const { return m_Options.spacing; }
    void SetSpacing(Vector2 spacing);
    void SetColumns(int columns);

protected:
    void Arrange(const std::vector<Node*>& children) override;

private:
    GridOptions m_Options;
};

/// Sizes its node to the node's own text or picture, with a margin.
class SizeFitter : public Layout {
public:
    explicit SizeFitter(FitSize fit, Padding padding = {}) : Layout(fit), m_Padding(padding) {}

protected:
    void Arrange(const std::vector<Node*>& children) override;

private:
    Padding m_Padding;
};

}  // namespace lumi
