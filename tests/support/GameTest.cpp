/*
 * Drives a scripted game for tests: it starts, ends and restarts the game, kills it in a child
 * process, and finds and taps nodes by the end of their path. Settings pass from one run to the
 * next through `options`, and stored preferences wait in a map until the next launch writes them.
 * Waiting and tapping advance the game frame by frame, so a game must have been launched first.
 */
#include "support/GameTest.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Clock.h"
#include "engine/platform/WriteWatch.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace lumi {
namespace {

constexpr double kStartTime = 4;

// Compares whole names from the last one upwards: for "Title/Text" the node must be called "Text"
// and its parent "Title". A name that merely ends in "Text" does not match.
bool PathEndsWith(const Node& node, std::string_view end) {
    const auto slash = end.rfind('/');
    if (slash == end.npos) return node.Name() == end;
    return node.Name() == end.substr(slash + 1) && node.Parent() && PathEndsWith(*node.Parent(), end.substr(0, slash));
}

}  // namespace

GameTest::GameTest() {
    TakeLoggedErrors();
    options.dataDir = folder.Path();
}

// Quits before looking at the log, so that errors logged while the game shuts down fail the test
// too.
GameTest::~GameTest() {
    Quit();
    EXPECT_THAT(TakeLoggedErrors(), testing::IsEmpty());
}

void GameTest::Store(std::string key, Preferences::Stored value) {
    m_ToStore[std::move(key)] = std::move(value);
}

// Quitting first puts the old run's time into `options` before they are copied. The copy gets the
// wrapped `prepare`, so wrappers do not pile up over restarts. Taking the map's contents out means
// each value is written for one launch only, and the test's own `prepare` runs last and can
// override it.
void GameTest::Launch() {
    Quit();
    ScriptOptions withStored = options;
    withStored.prepare = [this] {
        for (const auto& [key, value] : std::exchange(m_ToStore, {})) {
            if (const int* number = std::get_if<int>(&value)) Prefs().SetInt(key, *number);
            if (const float* number = std::get_if<float>(&value)) Prefs().SetFloat(key, *number);
            if (const auto* text = std::get_if<std::string>(&value)) Prefs().SetString(key, *text);
        }
        if (options.prepare) options.prepare();
    };
    game.emplace(withStored);
}

void GameTest::Start() {
    Launch();
    Wait(kStartTime);
}

void GameTest::StartAtLevel(int level) {
    Store("CurrentLevel", std::to_string(level));
    Start();
    for (int tries = 0; tries < 5 && !OpenDialogs().empty(); ++tries) {
        Script().Back();
        Wait(2);
    }
}

void GameTest::Quit() {
    // Read while the game still exists, so the next launch carries on from this time.
    if (game) options.now = UtcNow();
    game.reset();
}

// Quits first so that the fork does not copy a running game. The child leaves through `_exit`,
// skipping the test's destructors: 3 means `play` threw, 2 that it returned without a kill. What
// the child changes in memory, `options` included, never reaches the parent; only what it wrote to
// disk does.
void GameTest::PlayUntilKilled(const std::function<void()>& play) {
    Quit();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        try {
            play();
        } catch (...) {
            _exit(3);
        }
        _exit(2);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the game was not killed but ended with " << WEXITSTATUS(status);
}

void GameTest::KillNow() {
    raise(SIGKILL);
    _exit(4);
}

void GameTest::KillAfterWrite(std::string what, std::function<bool()> now) {
    Run::Provide(std::make_shared<WriteWatch>(
        WriteWatch{[what = std::move(what), now = std::move(now)](std::string_view written) {
            // `now` is asked only about writes of `what`, so it may count them.
            if (written == what && now()) KillNow();
        }}));
}

void GameTest::KillAsTheVideoEnds() {
    // Without this first wait the next one would hold at once, before the video has appeared.
    WaitUntil([this] { return !FindAll("StandInVideo").empty(); }, 3);
    WaitUntil([this] { return FindAll("StandInVideo").empty(); }, 6);
    Wait(0.2);
    KillNow();
}

// The default 15 seconds give up to 900 frames. The condition is checked once more after the last
// frame, and may run again after it has held, so it should have no side effects.
bool GameTest::WaitUntil(const std::function<bool()>& condition, double limit) {
    for (double frames = limit * 60; frames > 0 && !condition(); --frames) Script().Frame();
    return condition();
}

std::vector<Ref<Node>> GameTest::FindAll(std::string_view pathEnd) const {
    auto nodes = ActiveNodes();
    std::erase_if(nodes, [&](const Ref<Node>& node) { return !PathEndsWith(*node, pathEnd); });
    return nodes;
}

Node& GameTest::Find(std::string_view pathEnd) const {
    const auto nodes = FindAll(pathEnd);
    if (nodes.empty()) throw std::runtime_error(fmt::format("No active node is named \"{}\"", pathEnd));
    return *nodes.back();
}

bool GameTest::Shows(std::string_view pathEnd) const {
    return std::ranges::any_of(FindAll(pathEnd), [](const Ref<Node>& node) { return IsShown(*node); });
}

bool GameTest::ShowsText(std::string_view words) const {
    return std::ranges::any_of(All<Text>(), [&](const Ref<Text>& text) {
        return text->GetText().find(words) != std::string::npos && IsShown(text->GetNode());
    });
}

std::string GameTest::TextOf(std::string_view pathEnd) const {
    return Ref<Text>(Find(pathEnd).Get<Text>())->GetText();
}

bool GameTest::IsOpen(std::string_view dialogPath) const {
    return std::ranges::count(OpenDialogs(), dialogPath) > 0;
}

void GameTest::TapAt(Vector2 position) {
    Stroke({position});
}

void GameTest::Tap(std::string_view pathEnd, double thenWait) {
    // A button still flying in would slip from under the finger, so it must stand still for a frame.
    std::optional<Vector2> place;
    bool isSteady = false;
    for (int frames = 0; frames < 600 && !isSteady; ++frames) {
        const auto before = std::exchange(place, std::nullopt);
        // The last match that is shown, touchable and not a disabled button wins; nodes without a
        // button count as well.
        for (const Ref<Node>& node : FindAll(pathEnd)) {
            const auto* button = node->Get<Button>();
            if ((!button || button->Enabled()) && IsShown(*node) && IsTouchable(*node)) place = CenterOf(node);
        }
        // Takes two looks, one frame apart: at x = 500, 530, 531 the third look is the first to
        // pass. No frame runs after that, so the tap lands where the node was measured.
        isSteady = place && before && glm::distance(*place, *before) < 2;
        if (!isSteady) Script().Frame();
    }
    if (!isSteady) throw std::runtime_error(fmt::format("Nothing named \"{}\" can be tapped", pathEnd));
    TapAt(*place);
    Wait(thenWait);
}

void GameTest::Stroke(const std::vector<Vector2>& points) {
    Script().Down(points.at(0));
    for (const Vector2 point : std::span(points).subspan(1)) Script().Move(point);
    Script().Up();
}

}  // namespace lumi
