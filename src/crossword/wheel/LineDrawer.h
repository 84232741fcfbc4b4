#pragma once

#include <vector>

#include "crossword/wheel/WheelRules.h"
#include "engine/scene/Scene.h"

namespace lumi {

class Pan;
class TextTipPreview;

/// Draws the swipe line: two-point segments in the current word colour, made on demand and kept for later swipes.
class LineTool : public Component {
public:
    void ShowLine(const std::vector<Vector2>& pointList);
    void HideLine();
    void SetImageLine(Node& line, Vector2 onePoint, Vector2 twoPoint);
    const std::vector<Ref<Node>>& Lines() const { return m_LineList; }

    Template m_LinePrefab;

private:
    std::vector<Ref<Node>> m_LineList;
};

/// Turns the finger over the wheel into a selection of slots. It polls the pointer each frame: it takes the letter
/// under the finger, takes back the last when the finger returns to the one before, draws the line through the letters
/// to the finger, and on release raises `GAME_PLAY_CHECK_ANSWER`.
class LineDrawer : public Component, public Published<LineDrawer> {
public:
    void Init(Callback<void(const std::vector<int>&)> onLetterSelected, Action onWordSelectedComplete);
    void SetLetterPositions(std::vector<Vector2> letterPositions, Vector2 panPosition);
    bool IsCanDrawLine() const { return m_IsCanDrawLine; }
    void SetIsCanDrawLine(bool can) { m_IsCanDrawLine = can; }

    void Rest();
    void RestData();
    void BuildPoints();
    bool IsDragging() const { return isDragging; }
    const std::vector<int>& CurrentIndexes() const { return m_Selection.Slots(); }

    Ref<LineTool> m_LineTool;
    Ref<TextTipPreview> m_TextPreview;
    Ref<Pan> m_Pan;

protected:
    void Awake() override { Instance() = this; }
    void OnDestroy() override;

private:
    void Update() override;
    bool IsOpen() const;
    void Hold();

    bool m_IsCanDrawLine = true;
    bool isDragging = false;
    WheelRules::Ring m_Ring;
    Vector2 PanPosition{0};
    Vector2 mousePoint{0};
    std::vector<Vector2> letterPositions;
    WheelRules::Selection m_Selection;
    std::vector<Vector2> points;
    Callback<void(const std::vector<int>&)> m_OnLetterSelected;
    Action m_OnWordSelectedComplete;
};

void BuildLineSegment(Node& root);

}  // namespace lumi
