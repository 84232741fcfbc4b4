#pragma once

#include "engine/scene/Node.h"

namespace lumi {

/// From back to front. `System` is for what covers the whole game, as a phone's own sheets do.
enum class SortLayer { Default, UI, UpUI, Dailog, System };

/// On a node at the top of the scene, a canvas sizes and scales that node to fill the screen. Anywhere below, it lifts
/// its part of the tree to its own layer and order, out of any clipping, for as long as it is enabled.
class Canvas : public Component {
public:
    static constexpr Vector2 kReferenceSize{1080, 1920};

    explicit Canvas(SortLayer layer = SortLayer::UI, int order = 0) : m_Layer(layer), m_Order(order) {}

    SortLayer Layer() const { return m_Layer; }
    int Order() const { return m_Order; }
    void SetSorting(SortLayer layer, int order);

    /// 0 keeps the reference width, 1 the reference height.
    float MatchWidthOrHeight() const { return m_Match; }
    void SetMatchWidthOrHeight(float match);
    /// Pixels a unit.
    float ScaleFactor() const;

    /// Sizes a top canvas to the screen. The engine calls it when the canvas is added and when the screen changes.
    void FitScreen();

private:
    SortLayer m_Layer;
    int m_Order;
    float m_Match = 0;
};

/// Fades everything from its node down, and can make all of it let touches through.
class CanvasGroup : public Component {
public:
    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha) { m_Alpha = alpha; }
    bool BlocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool takesTouches) { m_BlocksRaycasts = takesTouches; }

private:
    float m_Alpha = 1;
    bool m_BlocksRaycasts = true;
};

}  // namespace lumi
