#pragma once

#include <functional>

namespace lumi {

/// The order of a frame, and the run's pauses and end.
class Engine {
public:
    /// Input, start callbacks, per-frame callbacks, routines, tweens, layout, `draw` when given, end-of-frame routines,
    /// destruction, saving.
    static void Frame(float seconds, const std::function<void()>& draw = {});

    /// Tells the components that the game has lost the screen, and saves. Pauses nest; frames may still be run.
    static void Pause();
    static void Resume();
    static void SetFocused(bool focused);

    /// Whether the run is being ended, for a destruction callback that would otherwise start something.
    static bool IsEnding();
    /// Destroys every node and saves.
    static void End();
};

}  // namespace lumi
