#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "drive/Look.h"
#include "drive/ScriptedGame.h"
#include "engine/platform/Preferences.h"
#include "support/TempFolder.h"

namespace lumi {

/// Plays the real game by pointer. Nodes are named by the end of their path ("CloseBtn", "Content/Title/Text"); of
/// several, the last in the tree is meant. A test fails on any logged error that it has not taken.
class GameTest : public testing::Test {
public:
    GameTest();
    ~GameTest() override;

    /// Stores a preference before the next start.
    void Store(std::string key, Preferences::Stored value);
    /// Has the next start begin a new player, saved in `save`, in a window of that size.
    void NewPlayerAt(const TempFolder& save, std::pair<int, int> size) {
        options.dataDir = save.Path();
        options.width = size.first;
        options.height = size.second;
    }
    /// Starts the game, or ends it and starts it again on the same folder and clock, and stays on the loading screen.
    void Launch();
    /// The same, on to the first screen and past its entry animation.
    void Start();
    /// Starts a player at this level, with the pop-ups of the home screen closed.
    void StartAtLevel(int level);
    void Quit();
    /// Ends this game and plays `play` in a child process on the same folder, which must end the way a phone ends a
    /// game without warning: by `KillNow`, with nothing saved since the last frame.
    void PlayUntilKilled(const std::function<void()>& play);
    [[noreturn]] static void KillNow();
    /// Has the run that is under way, or the next one when given in `options.prepare`, killed right after its first
    /// write of `what` ("preferences", or a stand-in's ledger such as "store.json") for which `now` holds.
    static void KillAfterWrite(
        std::string what, std::function<bool()> now = [] { return true; });
    /// Waits for the stand-in video that is starting to be watched to its end, and kills the game within the half
    /// second in which its reward has been granted and not yet shown.
    [[noreturn]] void KillAsTheVideoEnds();

    ScriptedGame& Script() { return game.value(); }
    void Wait(double seconds) { Script().Wait(seconds); }
    /// Runs frames until the condition holds; false when the time ran out first.
    bool WaitUntil(const std::function<bool()>& condition, double limit = 15);

    std::vector<Ref<Node>> FindAll(std::string_view pathEnd) const;
    /// Throws when no active node has that name.
    Node& Find(std::string_view pathEnd) const;
    /// Every active `T`, in tree order.
    template <class T>
    std::vector<Ref<T>> All() const {
        std::vector<Ref<T>> all;
        for (const Ref<Node>& node : ActiveNodes()) {
            if (T* component = node->Get<T>()) all.emplace_back(component);
        }
        return all;
    }

    bool Shows(std::string_view pathEnd) const;
    /// Whether some text on the screen holds these words.
    bool ShowsText(std::string_view words) const;
    std::string TextOf(std::string_view pathEnd) const;
    bool IsOpen(std::string_view dialogPath) const;

    static Vector2 CenterOf(const NodeRef& node) { return WindowRectOf(*node).Center(); }
    void TapAt(Vector2 position);
    /// Waits until a node of that name can be tapped, taps it and waits. Throws when there never is one.
    void Tap(std::string_view pathEnd, double thenWait = 0.5);
    /// Presses at the first point, moves through the others and lets go.
    void Stroke(const std::vector<Vector2>& points);

    TempFolder folder;
    ScriptOptions options;
    std::optional<ScriptedGame> game;

private:
    Preferences::Values m_ToStore;
};

}  // namespace lumi
