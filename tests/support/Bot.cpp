#include "support/Bot.h"

#include <fmt/ranges.h>

#include "crossword/WordRegionBase.h"
#include "crossword/guide/GuideCrossModeController.h"
#include "data/player/PlayerDataModule.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "sdk/local/Sheet.h"
#include "support/CrossPlayer.h"

namespace lumi {
namespace {

/// Past this many back keys a dialog is taken to ignore them, and its own way out is tapped.
constexpr int kBacksBeforeTapping = 3;
constexpr int kStepsForALevel = 600;

/// Where a node of that name could be tapped now: active, shown, reached by a tap and, if a button, enabled.
std::optional<Vector2> Tappable(const GameTest& test, std::string_view name) {
    std::optional<Vector2> place;
    for (const Ref<Node>& node : test.FindAll(name)) {
        const auto* button = node->Get<Button>();
        if ((!button || button->Enabled()) && IsShown(*node) && IsTouchable(*node)) place = GameTest::CenterOf(node);
    }
    return place;
}

/// A button of the dialog that closes it or takes what it gives, or else any of its buttons.
std::optional<Vector2> WayOut(const GameTest& test, std::string_view dialog) {
    const std::string_view name = dialog.substr(dialog.rfind('/') + 1);
    for (const char* way : {"CloseBtn", "CloseButton", "CollectButton", "ReceiveBtn", "ClaimBtn", "NextBtn"}) {
        if (auto place = Tappable(test, fmt::format("{}/{}", name, way))) return place;
        if (auto place = Tappable(test, way)) return place;
    }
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
    const auto& board = WordRegionBase::Instance();
    return board && board->CurGameState == GameState::Start;
}

}  // namespace

bool Bot::SwipeCrossword() {
    if (ActiveSceneName() != "CrossGame" || !InPlay()) return false;
    std::string word;
    if (const auto& guide = GuideCrossModeController::Instance(); guide && guide->IsRunning()) {
        word = guide->GuidedAnswer();
    }
    if (word.empty()) {
        const auto open = CrossPlay::OpenAnswers();
        if (open.empty()) return false;
        word = open.front();
    }
    CrossPlay::SwipeOnWheel(m_Test.Script(), word);
    m_Test.Wait(0.6);
    return true;
}

void Bot::Step() {
    if (!m_Test.All<Sheet>().empty()) {
        m_Test.Script().Back();
        m_Test.Wait(0.3);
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
    if (!dialogs.empty()) {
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
    m_LastTop.clear();
    if (const auto level = Tappable(m_Test, "LevelBtn"); level && ActiveSceneName() == "Home") {
        m_Test.TapAt(*level);
        m_Test.Wait(1.5);
        return;
    }
    if (!SwipeCrossword()) m_Test.Wait(0.5);
}

bool Bot::ClearWay() {
    for (int steps = 0; steps < 20; ++steps) {
        if (m_Test.All<Sheet>().empty() && OpenDialogs().empty()) return true;
        Step();
    }
    return false;
}

std::string Bot::FinishMainLevel() {
    const PlayerDataModule& player = PlayerDataModule::Instance();
    const int level = player.CurrentLevelNumber();
    for (int steps = 0; steps < kStepsForALevel; ++steps) {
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
    for (const std::string& error : TakeLoggedErrors()) fault += fmt::format("\nLevel {}: {}", level, error);
    return fault;
}

}  // namespace lumi
