#pragma once

#include <memory>
#include <vector>

#include "engine/motion/Routine.h"

namespace lumi {

/// Runs the routines of a run.
class Routines {
public:
    /// The points of a frame at which routines go on.
    enum class Phase { SceneLoaded, Update, EndOfFrame };

    RoutineHandle Start(Component& owner, Routine routine);
    void StopAllOf(const Component& owner);
    /// Stops those whose node is no longer active.
    void StopInactive();
    void Step(Phase phase);
    int Count() const;

private:
    friend class Routine;
    friend class Wait;

    static bool IsDue(RoutineState& state, Phase phase);
    void Resume(RoutineState& state);

    std::vector<std::shared_ptr<RoutineState>> m_All;
    RoutineState* m_Current = nullptr;
};

}  // namespace lumi
