/*
 * Drives the game by taps, swipes and the back key until the stored progress shows that a level is
 * over. The `Finish` methods repeat `Step` up to a limit, and each step lets `Move` do the most
 * urgent thing: deal with what covers the game, then press the button of the current goal, then
 * play a word. `m_Goal` and `m_Event` tell `Move` what is being played and are put back
 * afterwards. Each `Finish` method returns a text of what went wrong, including errors logged
 * meanwhile, and an empty text means success.
 */
#include "support/Bot.h"

#include <fmt/ranges.h>

#include "crossword/WordRegionBase.h"
#include "crossword/daily/DailyDataMoudle.h"
#include "crossword/daily/DailyWordRegion.h"
#include "crossword/guide/GuideCrossModeController.h"
#include "data/database/DBManager.h"
#include "data/levels/DataModule.h"
#include "data/player/PlayerDataModule.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Clock.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "events/line/LineGame.h"
#include "events/list/ActivityPanel.h"
#include "frame/game/GameSceneManager.h"
#include "sdk/local/Sheet.h"
#include "support/CrossPlayer.h"
#include "support/LinePlayer.h"
#include "support/SearchPlayer.h"
#include "support/SwipePlayer.h"

namespace lumi {
namespace {

/// Past this many back keys a dialog is taken to ignore them, and its own way out is tapped.
constexpr int kBacksBeforeTapping = 3;
// The limit turns a game that is stuck into a reported fault instead of an endless loop.
constexpr int kStepsForALevel = 600;
// Levels count from 0 and wrap, so after 2999 comes 0.
constexpr int kEventLevels = 3000;
constexpr int kLineLevels = 5000;

/// Where a node of that name could be tapped now: active, shown, reached by a tap and, if a button, enabled.
std::optional<Vector2> Tappable(const GameTest& test, std::string_view name) {
    // A later match overwrites an earlier one, so of several usable nodes the last found is taken.
    std::optional<Vector2> place;
    for (const Ref<Node>& node : test.FindAll(name)) {
        const auto* button = node->Get<Button>();
        if ((!button || button->Enabled()) && IsShown(*node) && IsTouchable(*node)) place = GameTest::CenterOf(node);
    }
    return place;
}

/// A button of the dialog that closes it or takes what it gives, or else any of its buttons.
std::optional<Vector2> WayOut(const GameTest& test, std::string_view dialog) {
    // Keeps the part after the last slash, so "A/B/Shop" gives "Shop". Without a slash `rfind`
    // returns `npos`, adding 1 wraps to 0, and the whole name is used.
    const std::string_view name = dialog.substr(dialog.rfind('/') + 1);
    // The order is the preference. Each name is tried inside this dialog first and then anywhere,
    // for buttons that are not below a node of the dialog's name.
    for (const char* way : {"CloseBtn", "CloseButton", "CollectButton", "ReceiveBtn", "ClaimBtn", "NextBtn"}) {
        if (auto place = Tappable(test, fmt::format("{}/{}", name, way))) return place;
        if (auto place = Tappable(test, way)) return place;
    }
    // Last resort: the first usable button, which need not be one that closes the dialog.
    for (const Ref<Node>& root : test.FindAll(name)) {
        for (const Ref<Button>& button : root->GetAllInChildren<Button>()) {
            if (button->Enabled() && IsShown(button->GetNode()) && IsTouchable(button->GetNode())) {
                return WindowRectOf(button->GetNode()).Center();
            }
        }
    }
    return std::nullopt;
}

bool InPlay() {
    // The board can be null, for instance on a screen without a crossword. The scene is not looked
    // at here, so callers that need a certain one compare its name themselves.
    const auto& board = WordRegionBase::Instance();
    return board && board->CurGameState == GameState::Start;
}

bool LineInPlay() {
    const auto& game = LineGame::LineGame::Instance();
    return ActiveSceneName() == "LineGame" && game && game->CurState() == LineGame::GameState::Start;
}

}  // namespace

bool Bot::SwipeCrossword() {
    if ((ActiveSceneName() != "CrossGame" && ActiveSceneName() != "DailyGame") || !InPlay()) return false;
    std::string word;
    // While the guide runs, its own answer comes first. If it names none, the first open answer is
    // used.
    if (const auto& guide = GuideCrossModeController::Instance(); guide && guide->IsRunning()) {
        word = guide->GuidedAnswer();
    }
    if (word.empty()) {
        const auto open = CrossPlay::OpenAnswers();
        // Returning false without waiting lets `Move` try the event games and then do the waiting.
        if (open.empty()) return false;
        word = open.front();
    }
    CrossPlay::SwipeOnWheel(m_Test.Script(), word);
    m_Test.Wait(0.6);
    return true;
}

bool Bot::PlayEvent(ScriptedGame& script) {
    if (LineInPlay()) {
        const auto open = LineGame::LineGame::Instance()->GetNoAnswerList();
        if (open.empty()) return false;
        TraceLineWord(script, open.front());
        return true;
    }
    const auto swipe = SwipeGame::SwipeGame::Instance();
    if (ActiveSceneName() == "SwipeGame" && swipe && swipe->State() == SwipeGame::SwipeGame::GameState::Start) {
        if (swipe->History().IsComplete()) return false;
        SwipeWord(script, NextSwipeWord());
        return true;
    }
    const auto search = SearchGame::SearchGame::Instance();
    if (ActiveSceneName() == "SearchGame" && search && search->State() == SearchGame::SearchGame::GameState::Start) {
        // Words the history does not let through are skipped, and one word is dragged per call. If
        // none is left the result is false and the caller waits.
        for (const std::string& word : search->GameLevel().AllAnswerDataDic.Keys()) {
            if (!search->History().CheckAnswerCanShow(word)) continue;
            DragSearchWord(script, word);
            return true;
        }
    }
    return false;
}

void Bot::Step() {
    Move();
    if (afterStep) afterStep();
}

void Bot::Move() {
    // Sheets are handled before anything else, and each branch returns after acting, so one call
    // makes at most one move and the next call looks at the screen afresh.
    if (const auto sheets = m_Test.All<Sheet>(); !sheets.empty()) {
        // A video is watched to its end, for what it gives; every other stand-in screen is closed.
        if (sheets.back()->GetNode().Name() == "StandInVideo") {
            m_Test.Wait(1);
        } else {
            m_Test.Script().Back();
            m_Test.Wait(0.3);
        }
        return;
    }
    // The level-complete panel goes on; a tip over the board is taken in.
    for (const char* onward : {"CompletePanel/NextBtn", "GotIT"}) {
        if (const auto place = Tappable(m_Test, onward)) {
            m_Test.TapAt(*place);
            m_Test.Wait(1);
            return;
        }
    }
    const auto dialogs = OpenDialogs();
    // Only while an event is being played is the event list used and not closed. If the card's
    // button cannot be tapped, the list falls through to the closing below like any other dialog.
    if (m_Event != ActivityType::None && !dialogs.empty() && dialogs.front() == ActivityPanel::kPath) {
        if (const auto play = Tappable(m_Test, NameOf(m_Event) + "/PlayBtn")) {
            m_Test.TapAt(*play);
            m_Test.Wait(2);
            return;
        }
    }
    if (!dialogs.empty()) {
        // Counts how often the same dialog is found on top in a row: 0, 1 and 2 send the back key,
        // and at 3 the way out is tapped. A different dialog starts again at 0.
        m_BacksOnTop = dialogs.front() == m_LastTop ? m_BacksOnTop + 1 : 0;
        m_LastTop = dialogs.front();
        if (m_BacksOnTop < kBacksBeforeTapping) {
            m_Test.Script().Back();
            m_Test.Wait(1);
            return;
        }
        if (const auto way = WayOut(m_Test, dialogs.front())) {
            m_Test.TapAt(*way);
            m_Test.Wait(1);
            return;
        }
        m_Test.Wait(0.5);
        return;
    }
    // Forgetting the last dialog gives the same one a fresh count when it opens again later.
    m_LastTop.clear();
    if (const auto goal = Tappable(m_Test, m_Goal); goal && ActiveSceneName() == "Home") {
        m_Test.TapAt(*goal);
        m_Test.Wait(1.5);
        return;
    }
    // The cast gives null for any other board and for none. A daily board that has not begun needs
    // its play button before words can be swiped.
    const auto* daily = dynamic_cast<DailyWordRegion*>(WordRegionBase::Instance().Get());
    if (ActiveSceneName() == "DailyGame" && daily && !daily->IsInGame()) {
        if (const auto play = Tappable(m_Test, "PlayButton")) {
            m_Test.TapAt(*play);
            m_Test.Wait(2);
            return;
        }
    }
    // The event games are tried only if no crossword word was swiped. The wait lets game time pass
    // when neither had anything to do.
    if (!SwipeCrossword() && !PlayEvent(m_Test.Script())) m_Test.Wait(0.5);
}

bool Bot::ClearWay() {
    for (int steps = 0; steps < 20; ++steps) {
        // Checked before each step, so a clear screen costs no move and nothing is started by
        // accident.
        if (m_Test.All<Sheet>().empty() && OpenDialogs().empty()) return true;
        Step();
    }
    return false;
}

void Bot::AddErrors(std::string& fault, std::string_view where) {
    // The errors are taken out of the log, so each is blamed on one level only. Even one makes the
    // fault non-empty, so a level that ended properly still counts as failed.
    for (const std::string& error : TakeLoggedErrors()) fault += fmt::format("\n{}: {}", where, error);
}

std::string Bot::FinishDailyLevel() {
    m_Goal = "DailyGameBtn";
    // Fixed once at the start, so a puzzle that runs past midnight UTC is still looked up under
    // its own day.
    const std::string key = DailyDataMoudle::GetDateKey(UtcNow());
    const auto over = [&] {
        // Read from the database on every call. A day without a row counts as not over.
        const auto found = DBManager::Instance().QueryDailyData({key});
        return found.contains(key) && found.at(key).Over == 1;
    };
    for (int steps = 0; steps < kStepsForALevel && !over(); ++steps) Step();
    // What follows the puzzle's end is closed, so that the next start finds a screen that can be left.
    const bool cleared = ClearWay();
    std::string fault;
    if (!over()) {
        fault = fmt::format("The daily puzzle of {} never ended, on \"{}\" with {}", key, ActiveSceneName(),
                            fmt::join(OpenDialogs(), ", "));
    } else if (!cleared) {
        fault = fmt::format("After the daily puzzle of {}, {} would not close", key, fmt::join(OpenDialogs(), ", "));
    }
    AddErrors(fault, key);
    // Back to the default goal, so that later steps head for the main level again.
    m_Goal = "LevelBtn";
    return fault;
}

bool Bot::CanStartEvent(ActivityType event) {
    // The call fills these two in, but only its return value matters here.
    int remaining = 0;
    bool isContinue = false;
    return PlayerDataModule::Instance().CheckActivityIsOpening(event, remaining, isContinue) != AttemptType::None;
}

std::string Bot::FinishEventLevel(ActivityType event) {
    const bool isSwipe = event == ActivityType::WordSwipe;
    const PlayerDataModule& player = PlayerDataModule::Instance();
    const auto level = [&] { return isSwipe ? player.CurrentSwipeLevel() : player.CurrentSearchLevel(); };
    const int before = level();
    m_Goal = "ActivityBtn";
    m_Event = event;
    // On the home screen the event must be open to be started. On any other screen a run may
    // already be going, so steps are taken regardless. If neither holds, the loop is skipped and
    // the unchanged level is reported below.
    const bool canStart = CanStartEvent(event) || ActiveSceneName() != "Home";
    for (int steps = 0; canStart && steps < kStepsForALevel && level() == before; ++steps) Step();
    std::string fault;
    // Both events go on from their first level after their last.
    if (level() != (before + 1) % kEventLevels) {
        fault = fmt::format("{} level {} went to {} on {}, on \"{}\" with {}; it {} be started", NameOf(event), before,
                            level(), UtcNow().ToString(), ActiveSceneName(), fmt::join(OpenDialogs(), ", "),
                            CanStartEvent(event) ? "can" : "cannot");
    }
    AddErrors(fault, fmt::format("{} level {}", NameOf(event), before));
    m_Goal = "LevelBtn";
    m_Event = ActivityType::None;
    return fault;
}

std::string Bot::FinishLineLevel() {
    const PlayerDataModule& player = PlayerDataModule::Instance();
    const int before = player.CurrentLineLevel();
    const auto isClear = [this] { return m_Test.All<Sheet>().empty() && OpenDialogs().empty(); };
    for (int steps = 0; steps < kStepsForALevel; ++steps) {
        // A changed level number alone is not enough: the next board must be in play with nothing
        // lying over it.
        if (player.CurrentLineLevel() != before && LineInPlay() && isClear()) break;
        if (ActiveSceneName() != "LineGame" && GameSceneManager::Instance().IsLoadScene()) {
            // A scene change is already under way, so it is waited for and no second one is
            // requested.
            m_Test.Wait(0.5);
        } else if (ActiveSceneName() != "LineGame" && isClear()) {
            GameSceneManager::Instance().LoadScene("LineGame");
            m_Test.Wait(1.5);
            // This move bypasses `Step`, so the hook has to be called here to see it too.
            if (afterStep) afterStep();
        } else {
            Step();
        }
    }
    std::string fault;
    // The mode goes on from its first level after its last.
    if (player.CurrentLineLevel() != (before + 1) % kLineLevels) {
        fault = fmt::format("Line level {} went to {}, on \"{}\" with {}", before, player.CurrentLineLevel(),
                            ActiveSceneName(), fmt::join(OpenDialogs(), ", "));
    } else if (!LineInPlay()) {
        fault = fmt::format("After line level {} no board came, on \"{}\" with {}", before, ActiveSceneName(),
                            fmt::join(OpenDialogs(), ", "));
    } else if (const auto* next = DataModule::Instance().GetLineLevel(player.CurrentLineLevel());
               !next || LineGame::LineGame::Instance()->Level().answers != next->answers) {
        // Reached when the data has no such level or when the answers on the board differ from it,
        // such as a board left over from the level before.
        fault = fmt::format("After line level {} the board of {} came", before,
                            LineGame::LineGame::Instance()->Level().answers);
    }
    AddErrors(fault, fmt::format("Line level {}", before));
    return fault;
}

std::string Bot::FinishMainLevel() {
    const PlayerDataModule& player = PlayerDataModule::Instance();
    const int level = player.CurrentLevelNumber();
    for (int steps = 0; steps < kStepsForALevel; ++steps) {
        // Stops on any higher number, but the check below accepts only the next one: going from 12
        // to 14 ends the loop and is reported as a fault.
        if (player.CurrentLevelNumber() > level && OpenDialogs().empty() && InPlay() &&
            ActiveSceneName() == "CrossGame") {
            break;
        }
        Step();
    }
    std::string fault;
    if (player.CurrentLevelNumber() != level + 1) {
        fault = fmt::format("Level {} went to {}", level, player.CurrentLevelNumber());
    } else if (!InPlay()) {
        fault = fmt::format("After level {} no board came, on \"{}\" with {}", level, ActiveSceneName(),
                            fmt::join(OpenDialogs(), ", "));
    }
    AddErrors(fault, fmt::format("Level {}", level));
    return fault;
}

}  // namespace lumi
