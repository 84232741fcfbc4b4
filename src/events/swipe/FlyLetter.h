#pragma once

#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace lumi {
class Text;
}

namespace lumi::SwipeGame {

/// A copy of a found tile that flies to its answer's slot.
class FlyPuzzleLetter : public Component {
public:
    void SetText(char letter, float letterSize);

    Ref<Node> m_Rect;
    Ref<Text> m_Text;
};

/// Sends the letters of a found word from its tiles to the cells of its slot, all at once.
class FlyLetter : public Component {
public:
    /// The positions are in the world, one for each letter of the answer.
    void FlyLetterToAnswer(const std::string& answer, const std::vector<Vector2>& from, const std::vector<Vector2>& to,
                           float flyTime, const Action& onComplete);

    Template m_FlyText;
    float m_letterSize = 100;

private:
    void Fly(char letter, Vector2 from, Vector2 to, float flyTime, Action onArrival);
};

void BuildFlyPuzzleLetter(Node& root);

}  // namespace lumi::SwipeGame
