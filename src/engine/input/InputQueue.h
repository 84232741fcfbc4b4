#pragma once

#include <deque>
#include <string>

#include "engine/input/Input.h"
#include "engine/scene/Node.h"

namespace lumi {

/// Takes what the window or a script reports and turns it, once a frame, into the state that `Input` shows and into
/// pointer events. Positions are window pixels.
class InputQueue {
public:
    void Press(Vector2 window);
    void Move(Vector2 window);
    void Release();
    void Wheel(float notches) { m_Next.wheel += notches; }
    void Back() { m_Next.back = true; }
    void Type(std::string_view text) { m_Next.typed += text; }

    void Dispatch();

private:
    friend class Input;

    enum class Change { Move, Press, Release };

    struct Report {
        Change change;
        Vector2 position;
    };

    struct Keys {
        float wheel = 0;
        bool back = false;
        std::string typed;
    };

    void TakeReports();
    void Hover(Node* under);
    void BeginPress(Node* under);
    void Drag();
    void EndPress(Node* under);

    std::deque<Report> m_Reports;
    /// Newest last.
    std::vector<Action> m_Captors;
    Keys m_Next;
    Keys m_Keys;
    PointerEvent m_Pointer;
    bool m_Down = false;
    bool m_Held = false;
    bool m_Up = false;
    bool m_Dragging = false;
    float m_DragThreshold = 20;
    Ref<Node> m_Hovered;
    Ref<Node> m_Pressed;
    Ref<Node> m_Clicked;
    Ref<Node> m_Dragged;
};

}  // namespace lumi
