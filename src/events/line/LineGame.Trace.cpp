// Tracing a word through the cells, and what comes of it when the finger lifts.

#include <fmt/core.h>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/ParticleSystem.h"
#include "events/line/LetterCell.h"
#include "events/line/LineGame.h"
#include "events/line/LineSpace.h"
#include "events/line/TextPreview.h"
#include "events/line/TraceRules.h"
#include "frame/audio/AudioModule.h"
#include "frame/dialogs/UIManager.h"

namespace lumi::LineGame {
namespace {

// Note numbers run from 0 to 6: the seventh letter gives 0, the eighth 1.
constexpr std::size_t kNotes = 7;
constexpr float kRightStep = 0.02f;
constexpr float kWrongStep = 0.04f;

// Empty references are left out, so the result lines up with the input only if those were removed
// first.
std::vector<IntVector2> PositionsOf(const std::vector<Ref<LetterCell>>& cells) {
    std::vector<IntVector2> positions;
    for (const auto& cell : cells) {
        if (cell) positions.push_back(cell->Pos());
    }
    return positions;
}

}  // namespace

// Follows one press from down through held to up. Nothing is read while a dialog is open or
// outside Start, so props and the opening and closing shut tracing out.
void LineGame::Update() {
    if (UIManager::Instance().GetLastOpenUI() || m_CurState != GameState::Start) return;
    if (Input::PointerDown()) {
        // Must come before the first cell is picked, since it returns the guide's cells to rest
        // and could wipe the new trace's colour.
        StopGuide();
        IsPointCardDown = true;
        CurTouchLetter = {};
        TouchSelectLetter.clear();
        MousePressTime = 0;
        // Checked on the press itself, so a short tap already selects a letter.
        ShootRayCheckLetter();
    } else if (IsPointCardDown && Input::PointerHeld()) {
        MousePressTime += Time::Delta();
        ShootRayCheckLetter();
    } else if (Input::PointerUp()) {
        // A press that met no selectable letter has nothing to judge.
        if (CurTouchLetter) ReleaseTrace();
        IsPointCardDown = false;
    }
}

// Looks for a letter under the pointer and adds it to the trace. The node that is hit is a child
// of the cell, hence the step to the parent.
void LineGame::ShootRayCheckLetter() {
    const Vector2 world = Input::PointerWorldPosition();
    Node* hit = FindOnLayer(LetterCell::kLayer, world);
    LetterCell* cell = hit && hit->Parent() ? hit->Parent()->Get<LetterCell>() : nullptr;
    // Between letters the particles stop but the trace stays, so the finger may cross the gaps.
    if (!cell) {
        TouchLetterParticle->Stop();
        return;
    }
    // Cells of found words cannot be traced, and the cell handled last is not handled again each
    // frame while the finger rests on it.
    if (cell->State() != LetterState::WordShow && cell != CurTouchLetter.Get()) {
        SetSelectLetter(*cell);
        CurTouchLetter = cell;
    }
    if (!TouchLetterParticle->IsPlaying()) TouchLetterParticle->Play();
    TouchLetterParticle->GetNode().SetPosition(world);
}

// Lets StepFor decide whether the cell extends the trace, cuts it back or is ignored.
void LineGame::SetSelectLetter(LetterCell& cell) {
    const TraceStep step = StepFor(PositionsOf(TouchSelectLetter), cell.Pos());
    if (step.kind == TraceStep::CutBack) {
        StartRoutine(RemoveLetterAni(step.keep));
        // keep is an index, so keep + 1 is the number of letters left: going back to index 2 plays
        // note 3.
        PlaySound(fmt::format("letter_deselect_{}", (step.keep + 1) % kNotes));
        return;
    }
    if (step.kind == TraceStep::Ignore) return;
    TouchSelectLetter.emplace_back(cell);
    AudioModule::Instance().VibrateSeries();
    PlaySound(fmt::format("letter_select_{}", TouchSelectLetter.size() % kNotes));
    cell.ClearAni();
    cell.RefreshColor(true, CurTouchColor);
    // The whole path is planned anew, because a new cell can make a turn and so add a corner
    // shadow to the bar before it.
    RecoveryLineSpace();
    TouchSelectLineSpaceList = RefreshNewLineSpace(TouchSelectLetter, CurTouchColor);
    SetTextPreview();
}

// Shortens the trace to the cell at index keep. From five letters with keep 1, the cells at 2 to 4
// go back to rest, the last one first, one per frame.
Routine LineGame::RemoveLetterAni(std::size_t keep) {
    std::vector<Ref<LetterCell>> removed(TouchSelectLetter.begin() + static_cast<std::ptrdiff_t>(keep) + 1,
                                         TouchSelectLetter.end());
    // The path and its bars are cut before the first wait, so a letter reached in the following
    // frames continues from the shortened trace.
    TouchSelectLetter.resize(keep + 1);
    RecoveryLineSpace();
    TouchSelectLineSpaceList = RefreshNewLineSpace(TouchSelectLetter, CurTouchColor);
    for (auto cell = removed.rbegin(); cell != removed.rend(); ++cell) {
        if (*cell) (*cell)->ShowResting();
        co_await NextFrame();
    }
    AudioModule::Instance().VibrateSeries();
    SetTextPreview();
}

void LineGame::SetTextPreview() {
    std::string text;
    for (const auto& cell : TouchSelectLetter) {
        if (cell) text += cell->Letter;
    }
    m_TextPreview->SetText(text, CurTouchColor);
}

// Judges the trace, then clears it; the order matters because the judgement reads the path.
// StartGuideNext follows so that the guide moves on if a word was found.
void LineGame::ReleaseTrace() {
    DoCheckAnswer();
    IsPointCardDown = false;
    CurTouchLetter = {};
    TouchSelectLetter.clear();
    RecoveryLineSpace();
    StartGuideNext();
    TouchLetterParticle->Stop();
}

void LineGame::DoCheckAnswer() {
    std::erase_if(TouchSelectLetter, [](const Ref<LetterCell>& cell) { return !cell; });
    if (TouchSelectLetter.empty()) return;
    std::string traced;
    for (const auto& cell : TouchSelectLetter) traced += cell->Letter;
    const auto isWord = [this](const std::string& word) { return m_LevelHistory.LetterDataDict.Contains(word); };
    const TraceVerdict verdict = JudgeTrace(traced, MousePressTime, isWord);
    // The verdict's word may leave out the last traced letter; dropping its cell keeps cells and
    // word in step.
    if (verdict.dropsLast) {
        TouchSelectLetter.back()->ShowResting();
        TouchSelectLetter.pop_back();
    }
    // A word found before counts as a wrong trace below.
    const bool found = m_LevelHistory.IsFound(verdict.word);
    m_TextPreview->SetText(verdict.word, CurTouchColor);
    m_TextPreview->FadeOut(verdict.right);

    // A copy, since ReleaseTrace empties the member while the callback below still needs the
    // cells.
    const std::vector<Ref<LetterCell>> cells = TouchSelectLetter;
    const auto count = static_cast<float>(cells.size());
    if (verdict.right && !found) {
        PlaySound("answer_word");
        // Taken before SaveAnswer, which changes CurTouchColor.
        const Color color = CurTouchColor;
        // Kept in the list of found bars, which RecoveryLineSpace leaves alone when the trace's
        // own bars are destroyed.
        for (const auto& bar : RefreshNewLineSpace(cells, color)) m_FoundLineSpaceList.push_back(bar);
        SaveAnswer(verdict.word, color);
        for (std::size_t j = 0; j < cells.size(); ++j) {
            Action settled;
            // The first cell has the longest delay, with four cells 0.06 s against 0 for the last,
            // so the shuffle check hangs on the one that starts last.
            if (j == 0) settled = {this, [this, word = verdict.word, cells] { ShuffleIfBorrowed(word, cells); }};
            cells[j]->AnswerRight((count - 1 - static_cast<float>(j)) * kRightStep, color, settled);
        }
        return;
    }
    PlaySound("word_invalid");
    for (std::size_t j = 0; j < cells.size(); ++j) {
        cells[j]->AnswerError((count - 1 - static_cast<float>(j)) * kWrongStep);
    }
}

// The same letter may stand in two words, so a trace can spell a word through a cell of another.
// The history still places that letter elsewhere; a shuffle puts cells and words back together.
void LineGame::ShuffleIfBorrowed(const std::string& word, const std::vector<Ref<LetterCell>>& cells) {
    const bool borrowed =
        std::ranges::any_of(cells, [&](const Ref<LetterCell>& cell) { return cell && !cell->CheckAnswer(word); });
    if (borrowed) Shuffle();
}

void LineGame::RecoveryLineSpace() {
    for (const auto& bar : TouchSelectLineSpaceList) {
        if (!bar) continue;
        // Stops the tweens first, so that none acts on a destroyed node.
        KillTweens(bar->GetNode());
        bar->GetNode().Destroy();
    }
    TouchSelectLineSpaceList.clear();
}

// Creates the bars along a path and returns them without listing them; the caller decides whether
// they belong to the trace or to a found word. Fewer than two cells give none.
std::vector<Ref<LineSpace>> LineGame::RefreshNewLineSpace(const std::vector<Ref<LetterCell>>& path, Color color) {
    std::vector<Ref<LetterCell>> cells = path;
    // Removed before planning, so that bar i starts at cells[i].
    std::erase_if(cells, [](const Ref<LetterCell>& cell) { return !cell; });
    const std::vector<IntVector2> positions = PositionsOf(cells);
    std::vector<Ref<LineSpace>> bars;
    const std::vector<BarPlan> plans = PlanBars(positions, m_Board.CellSize, m_Board.SpaceSzie);
    for (std::size_t i = 0; i < plans.size(); ++i) {
        const BarPlan& plan = plans[i];
        auto& bar = Instantiate<LineSpace>(LineSpacePrefab, LineSpaceParent);
        Node& node = bar.GetNode();
        node.SetName("LineSpace");
        node.SetRotation(plan.turned ? 90.0f : 0.0f);
        node.SetLocalScale(m_Board.LetterScale);
        // Uses the cell's present position, so the cells have to be in place.
        node.SetAnchoredPosition(cells[i]->GetNode().AnchoredPosition() + plan.offset);
        bar.Refresh(color, plan.shadow);
        for (const auto& [black, white] : plan.corners) bar.RefreshTriangleShadow(black, white);
        bars.emplace_back(bar);
    }
    return bars;
}

}  // namespace lumi::LineGame
