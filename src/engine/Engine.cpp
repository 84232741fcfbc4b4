#include "engine/Engine.h"

#include <malloc.h>

#include "engine/core/Time.h"
#include "engine/input/InputQueue.h"
#include "engine/motion/Routines.h"
#include "engine/motion/Tweener.h"
#include "engine/platform/Dispatcher.h"
#include "engine/platform/Http.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/SceneTree.h"

namespace lumi {
namespace {

struct EngineState {
    int pauses = 0;
    bool focused = true;
    bool ending = false;
};

}  // namespace

void Engine::Frame(float seconds, const std::function<void()>& draw) {
    SceneTree& tree = SceneTree::Current();
    Routines& routines = Run::Get<Routines>();
    Time::Advance(seconds);
    const bool sceneLoaded = tree.LoadRequestedScene();
    if (sceneLoaded) routines.Step(Routines::Phase::SceneLoaded);
    Run::Get<InputQueue>().Dispatch();
    tree.RunStarts();
    tree.RunUpdates();
    if (Http* http = Run::Find<Http>()) http->Poll();
    if (Dispatcher* dispatcher = Run::Find<Dispatcher>()) dispatcher->Poll();
    routines.Step(Routines::Phase::Update);
    Run::Get<Tweener>().Step();
    // What was made during this frame starts before it is first seen.
    tree.RunStarts();
    tree.RunLateUpdates();
    if (draw) draw();
    routines.Step(Routines::Phase::EndOfFrame);
    tree.FreeDoomed();
    // The scene that went left its memory free all through the heap, where the allocator would keep it resident
    // beside the new one's landscapes: some 5 MB, given back in half a millisecond.
    if (sceneLoaded) malloc_trim(0);
    Prefs().Commit();
}

void Engine::Pause() {
    if (Run::Get<EngineState>().pauses++ > 0) return;
    SetFocused(false);
    SceneTree::Current().SendPause(true);
    Prefs().Sync();
}

void Engine::Resume() {
    int& pauses = Run::Get<EngineState>().pauses;
    if (pauses == 0 || --pauses > 0) return;
    SceneTree::Current().SendPause(false);
    SetFocused(true);
}

void Engine::SetFocused(bool focused) {
    if (std::exchange(Run::Get<EngineState>().focused, focused) != focused) SceneTree::Current().SendFocus(focused);
}

bool Engine::IsEnding() {
    return Run::Get<EngineState>().ending;
}

void Engine::End() {
    Run::Get<EngineState>().ending = true;
    SceneTree::Current().Clear();
    Prefs().Sync();
}

}  // namespace lumi
