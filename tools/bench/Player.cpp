/*
 * Plays the game by queueing pointer and key events and running a frame after each, so that time
 * passes only through Frame, which also keeps the longest frame and the figures of the current
 * step. Targets are found by looking through the active nodes for a path ending and taking the
 * middle of their window rectangle. Tapping, closing dialogs and finishing a level are built on
 * these parts, and their waits are bounded by frame counts, so a stuck game ends in a failure and
 * not a hang.
 */
#include "Player.h"

#include <algorithm>
#include <optional>
#include <thread>

#include "Floor.h"
#include "crossword/WordRegionBase.h"
#include "crossword/board/LineWord.h"
#include "crossword/wheel/Pan.h"
#include "drive/Look.h"
#include "engine/input/Input.h"
#include "engine/input/InputQueue.h"
#include "engine/ui/Button.h"
#include "engine/ui/Screen.h"
#include "support/Memory.h"

namespace lumi {
namespace {

using Steady = std::chrono::steady_clock;

// Matches whole path parts only: "BackBtn" fits "Top/BackBtn" but not "Top/GoBackBtn". Equal
// lengths are tested first, since the index of the preceding character would otherwise wrap below
// zero.
bool PathEndsWith(const Node& node, std::string_view end) {
    const std::string path = node.Path();
    return path.ends_with(end) && (path.size() == end.size() || path[path.size() - end.size() - 1] == '/');
}

// When several nodes qualify, the last one in the order of ActiveNodes wins. A node without a
// Button qualifies too, but a disabled Button rules its node out.
std::optional<Vector2> TouchablePlace(std::string_view pathEnd) {
    std::optional<Vector2> place;
    for (const Ref<Node>& node : ActiveNodes()) {
        if (!PathEndsWith(*node, pathEnd)) continue;
        const auto* button = node->Get<Button>();
        if ((!button || button->Enabled()) && IsShown(*node) && IsTouchable(*node))
            place = WindowRectOf(*node).Center();
    }
    return place;
}

}  // namespace

TimedPlayer::TimedPlayer(const ScriptOptions& options, bool draw, bool paced)
    : m_Script(options), m_Draw(draw), m_Paced(paced) {}

void TimedPlayer::Frame() {
    const auto start = Steady::now();
    const double startThread = ThreadMs();
    m_Script.Frame(m_Draw);
    const double ms = std::chrono::duration<double, std::milli>(Steady::now() - start).count();
    const double threadMs = ThreadMs() - startThread;
    // Sleeps only after both times are taken, so pacing never counts as frame cost.
    if (m_Paced) std::this_thread::sleep_until(start + std::chrono::microseconds(1'000'000 / 60));
    // Comes before the early return below, because a step needs its own peaks even when the frame
    // is no overall record. Until SetStep is first called, or called again after ResetLongest,
    // there is no entry to update.
    if (!m_LongestByStep.empty()) {
        Step& step = m_LongestByStep.back();
        step.longestMs = std::max(step.longestMs, ms);
        step.longestThreadMs = std::max(step.longestThreadMs, threadMs);
        step.peakMb = PeakResidentMb();
    }
    if (ms <= m_Longest) return;
    m_Longest = ms;
    m_LongestStep = m_Step;
}

// A repeated name still opens a new entry. Resetting the resident peak here makes each entry's
// peakMb its own and not the run's.
void TimedPlayer::SetStep(std::string step) {
    m_Step = std::move(step);
    m_LongestByStep.push_back({m_Step});
    ResetPeakResident();
}

void TimedPlayer::Wait(double seconds) {
    // Counts frames and not clock time: 1.5 seconds are 90 frames, however fast they run, and a
    // fraction of a frame is dropped.
    for (int frames = static_cast<int>(seconds * 60); frames > 0; --frames) Frame();
}

void TimedPlayer::Press(Vector2 position) {
    // Queued before the frame runs, so that this frame can take it; Move, Release and Back keep
    // the same order.
    Run::Get<InputQueue>().Press(position);
    Frame();
}

void TimedPlayer::Move(Vector2 position) {
    Run::Get<InputQueue>().Move(position);
    Frame();
}

void TimedPlayer::Release() {
    Run::Get<InputQueue>().Release();
    Frame();
}

void TimedPlayer::Back() {
    Run::Get<InputQueue>().Back();
    Frame();
}

// Looks once without waiting, and does not ask whether a tap would reach the node.
bool TimedPlayer::Shows(std::string_view pathEnd) const {
    return std::ranges::any_of(ActiveNodes(),
                               [&](const Ref<Node>& node) { return PathEndsWith(*node, pathEnd) && IsShown(*node); });
}

bool TimedPlayer::Tap(std::string_view pathEnd, double limit) {
    // A button still flying in would slip from under the finger.
    std::optional<Vector2> place;
    for (int frames = static_cast<int>(limit * 60); frames > 0; --frames) {
        // Holds the place seen one frame earlier against the present one, so a tap needs two
        // sightings in a row less than 2 apart. If the node vanishes between them, the comparison
        // starts afresh.
        const auto before = std::exchange(place, TouchablePlace(pathEnd));
        if (place && before && glm::distance(*place, *before) < 2) {
            Press(*place);
            Release();
            return true;
        }
        Frame();
    }
    return false;
}

void TimedPlayer::CloseDialogs() {
    // Six tries at most, so dialogs may still be open on return.
    for (int tries = 0; tries < 6 && !OpenDialogs().empty(); ++tries) {
        const auto before = OpenDialogs();
        Back();
        Wait(1);
        // Any change in the list counts as progress, even one dialog replaced by another.
        if (OpenDialogs() != before) continue;
        // A gift that must be taken: its close button, or else its one button.
        if (Tap("CloseBtn", 0.2)) {
            Wait(1);
            continue;
        }
        std::optional<Vector2> button;
        for (const Ref<Node>& node : ActiveNodes()) {
            if (node->Get<Button>() && node->Path().starts_with("UIManager/") && IsShown(*node) && IsTouchable(*node))
                button = WindowRectOf(*node).Center();
        }
        if (!button) continue;
        Press(*button);
        Release();
        Wait(1.5);
    }
}

void TimedPlayer::SwipeOnWheel(const std::string& word) {
    // From letter to letter by way of the wheel's middle, where nothing is taken.
    const Pan& pan = WordRegionBase::Instance()->GetPan();
    const Vector2 centre = WindowRectOf(pan.GetNode()).Center();
    std::vector<const PanLetter*> used;
    std::vector<Vector2> points;
    for (const char c : word) {
        for (const Ref<PanLetter>& letter : pan.Letters()) {
            // Case is ignored, and a tile is used once, so "noon" needs two tiles of each letter.
            // A character with no free tile is left out of the swipe.
            if (std::tolower(letter->Letter()) != std::tolower(c) || std::ranges::count(used, letter.Get()) > 0)
                continue;
            used.push_back(letter.Get());
            points.push_back(WindowRectOf(letter->GetNode()).Center());
            break;
        }
    }
    if (points.empty()) return;
    Press(points.front());
    for (std::size_t i = 1; i < points.size(); ++i) {
        // Four moves, a frame each, lead to the next letter: five letters take 1 + 4 x 4 + 1 = 18
        // frames.
        Move((points[i - 1] + centre) / 2.0f);
        Move(centre);
        Move((points[i] + centre) / 2.0f);
        Move(points[i]);
    }
    Release();
}

// Expects a crossword that is open or about to open, and waits up to 900 frames for it to be in
// play, both here and after the level.
bool TimedPlayer::FinishCrossLevel() {
    const auto inPlay = [] {
        const auto& board = WordRegionBase::Instance();
        return board && board->CurGameState == GameState::Start;
    };
    for (int frames = 0; frames < 900 && !inPlay(); ++frames) Frame();
    if (!inPlay()) return false;
    // A gift may greet the level a moment after it opens; a word swiped under it is lost, and swiped again.
    for (int round = 0; round < 3; ++round) {
        Wait(1);
        // Gathered anew each round, so only words still hidden are swiped again.
        std::vector<std::string> open;
        for (const Ref<LineWord>& word : WordRegionBase::Instance()->LineWords()) {
            if (!word->IsDataShow) open.push_back(word->Answer);
        }
        if (open.empty()) break;
        CloseDialogs();
        // A tip of the guide stands over the wheel until it is read.
        if (Shows("TipPanel/GotIT")) Tap("TipPanel/GotIT", 2);
        for (const std::string& answer : open) {
            SwipeOnWheel(answer);
            Wait(0.6);
        }
    }
    // The panel's button is the sign that the level was solved; without it in 1800 frames the
    // level counts as failed.
    if (!Tap("CompletePanel/NextBtn", 30)) return false;
    Wait(1);
    // The stand-in interstitial goes at a tap.
    if (Shows("StandInInterstitial")) {
        Press(Screen::WindowSize() / 2.0f);
        Release();
    }
    Wait(1);
    CloseDialogs();
    for (int frames = 0; frames < 900 && !inPlay(); ++frames) Frame();
    return inPlay();
}

}  // namespace lumi
