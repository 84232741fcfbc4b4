#pragma once

#include <string>
#include <vector>

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "frame/grid/IntVector2.h"

namespace lumi {

class Animator;
class Image;

/// The butterfly of the daily puzzle, which marks the letter whose word earns the next star. It flies in to a cell,
/// hops to another cell at once, or flies off to the star bar and goes. It knows nothing of stars or words: the board
/// says where it goes and what its arrival means.
class DailyButterfly : public Component {
public:
    enum class FlyState { Fly, Stop, Leave };

    /// Where a butterfly can sit: a cell's place on the board and in the world, and the cell's scale.
    struct Perch {
        IntVector2 V2Index;
        Vector2 position{0};
        float mul = 1;
    };

    void RefreshState(FlyState State);
    /// From a world position to the cell; then `Callback` with the cell's place.
    void FlyLetterCellAni(const Perch& Letter, Vector2 StartPosition,
                          Callback<void(DailyButterfly&, IntVector2)> Callback);
    void ChangeLetterCellAni(const Perch& Letter);
    /// Off to a world position; then `Callback`, and the butterfly is gone.
    void FlyStarSliderAni(Vector2 EndPos, Callback<void(DailyButterfly&)> Callback);
    bool EqualsVector2(IntVector2 index) const { return V2Index == index; }

    FlyState State() const { return m_State; }
    IntVector2 Index() const { return V2Index; }

    Ref<Animator> ButterFlyAni;
    std::vector<Ref<Image>> ButterColorImage;
    std::vector<std::string> ColorStr{"#FFFE19", "#FF5B98", "#FFB628", "#FFE300", "#6EFF00"};
    /// World units; a flight of d units takes d / FlySpeed / 2 seconds.
    float FlySpeed = 2;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    /// Turns the head, which the picture has upwards, towards a world position.
    void Face(Vector2 target);

    IntVector2 V2Index;
    FlyState m_State = FlyState::Fly;
    Sequence sequence;
};

}  // namespace lumi
