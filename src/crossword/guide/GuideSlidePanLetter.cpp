/*
 * Runs the overlay that shows the player which letters to swipe. Begin takes one word, lifts its
 * objects above the mask and starts the finger, which a timer repeats. Touches and dialogs
 * interrupt this and resume it through PauseTimer and StartTimer. When a word has been found, the
 * overlay stops, waits briefly and asks the controller for the next one, which leads back to Begin
 * or to the overlay's end. Lifting adds a canvas to game objects, so each lift has to be matched
 * by a drop.
 */
#include <fmt/format.h>

#include "crossword/WordRegionBase.h"
#include "crossword/board/LetterCell.h"
#include "crossword/guide/GuideCrossModeController.h"
#include "crossword/wheel/LineDrawer.h"
#include "crossword/wheel/Pan.h"
#include "crossword/wheel/TextTipPreview.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LineSegment.h"
#include "engine/ui/Text.h"
#include "frame/bus/EventManager.h"
#include "frame/dialogs/UIManager.h"
#include "frame/timer/Timer.h"

namespace lumi {
namespace {

// Seconds for each letter of the word, so longer words take longer and the finger's pace stays
// about the same.
constexpr float kFingerStep = 0.4f;
constexpr float kFingerRepeat = 2.8f;

void Lift(const NodeRef& node, SortLayer layer, int order) {
    if (node) node->GetOrAdd<Canvas>().SetSorting(layer, order);
}

// Removes the canvas altogether, which returns the node to its parent's sorting. A missing node or
// canvas is fine, so dropping twice does no harm.
void Drop(const NodeRef& node) {
    if (Canvas* canvas = node ? node->Get<Canvas>() : nullptr) canvas->DestroyComponent();
}

}  // namespace

void GuideSlidePanLetter::Awake() {
    Listen(EventName::GAME_FIND_LETTER_LINEWORD_DATASHOW, this, &GuideSlidePanLetter::OnFindLineWordDataShow);
    Listen(EventName::UI_EVENT_EXIST_SHOW_DIALOG, this, &GuideSlidePanLetter::OnDialogsChanged);
    Listen(EventName::UI_UIMANAGER_UI_CHANGE, this, &GuideSlidePanLetter::OnDialogsChanged);
}

// Call Stop before beginning another word. The lists are replaced here, and cells of the previous
// word that are still lifted could no longer be dropped.
void GuideSlidePanLetter::Begin(const std::string& answer, std::vector<Ref<LetterCell>> letterCellList,
                                std::vector<Ref<PanLetter>> panLetterList, Ref<TextTipPreview> tipPreview) {
    m_LetterCellList = std::move(letterCellList);
    m_PanLetterList = std::move(panLetterList);
    m_TipPreview = std::move(tipPreview);
    m_FingerMovePosList.clear();
    for (const Ref<PanLetter>& letter : m_PanLetterList) {
        if (letter) m_FingerMovePosList.push_back(letter->GetNode().Position());
    }
    m_Guiding = true;
    // Cleared so that the check at the end notices a dialog that is already open and hides the
    // guide again.
    m_Covered = false;
    SetLifted(true);
    // The wording cycles: Index 0, 1 and 2 take the three texts in turn, and 3 starts over.
    TipText->SetText(fmt::format("{}<color=#F1DB13>{}</color>", TipMessge[Index % 3], ToUpper(answer)));
    PauseTimer();
    StartTimer();
    // Raised only after StartTimer, which reads 0 as the very first word and moves the finger
    // without delay.
    ++Index;
    OnDialogsChanged();
}

// Can be called repeatedly, and also from OnDestroy, when child nodes may already be gone. That is
// why they are checked here and in SetLifted.
void GuideSlidePanLetter::Stop() {
    if (m_Timer) m_Timer->DestroyComponent();
    m_Timer = nullptr;
    m_FingerDelay.Kill();
    seq.Kill();
    HideLine();
    if (FingerObj) FingerObj->SetActive(false);
    // Must come before the preview reference is cleared, or the preview would keep its canvas.
    SetLifted(false);
    m_TipPreview = nullptr;
    m_Guiding = false;
    m_Covered = false;
}

void GuideSlidePanLetter::SetLifted(bool lifted) {
    const auto lift = [lifted](const NodeRef& node, int order) {
        lifted ? Lift(node, SortLayer::UpUI, order) : Drop(node);
    };
    lift(m_TipPreview, 10);
    for (const Ref<LetterCell>& cell : m_LetterCellList) lift(cell, 10);
    for (const Ref<PanLetter>& letter : m_PanLetterList) lift(letter, 12);
    // The wheel goes below its letters, which are at 12, so that the letters of the word stand out
    // from it.
    if (const auto& region = WordRegionBase::Instance()) lift(region->GetPan(), 9);
    RefreshLineDrawUp(lifted);
    if (Content) Content->SetActive(lifted);
    if (Mask) Mask->SetActive(lifted);
}

void GuideSlidePanLetter::OnDialogsChanged() {
    const bool covered = m_Guiding && UIManager::Instance().IsOpenDailogOrPanel();
    // Several events lead here and may report the same state more than once. Only a change between
    // covered and uncovered goes further.
    if (covered == m_Covered) return;
    m_Covered = covered;
    SetLifted(!covered);
    if (covered) return PauseTimer();
    StartTimer();
}

void GuideSlidePanLetter::PauseTimer() {
    if (m_Timer) m_Timer->Pause();
    HideLine();
    seq.Kill();
    if (FingerObj) FingerObj->SetActive(false);
}

void GuideSlidePanLetter::StartTimer() {
    // A finger still waiting from an earlier start would otherwise appear in addition to the new
    // one.
    m_FingerDelay.Kill();
    if (Index == 0) {
        MoveFinger();
    } else {
        m_FingerDelay = DelayedCall(0.5f, {this, &GuideSlidePanLetter::MoveFinger});
    }
    // Created once and kept for later pauses and words. Only Stop destroys it.
    if (!m_Timer) {
        Timer& timer = CreateTimer(*this);
        timer.SetTimer(kFingerRepeat, {this, &GuideSlidePanLetter::MoveFinger}, false, Timer::kEndless);
        m_Timer = timer;
    }
    m_Timer->Resume();
    // Counts the full 2.8 s from now, so the repeat does not follow right after the finger's first
    // run.
    m_Timer->Restart();
    ShowLine(m_FingerMovePosList);
}

void GuideSlidePanLetter::MoveFinger() {
    if (m_FingerMovePosList.empty()) return;
    // A run that is still going when the timer fires is cut off, so that two runs never move the
    // finger at once.
    seq.Kill();
    FingerObj->SetActive(true);
    FingerObj->SetPosition(m_FingerMovePosList.front());
    // Five letters take 2 s, and with the 0.2 s rest at the end the finger disappears after 2.2 s.
    const float time = kFingerStep * static_cast<float>(m_FingerMovePosList.size());
    seq = Sequence(this);
    seq.Append(MoveOnPath(FingerObj, Space::World, m_FingerMovePosList, time).SetEase(Ease::Linear))
        .AppendInterval(0.2f)
        .OnComplete({this, [this] {
                         FingerObj->SetActive(false);
                         seq = {};
                     }});
}

void GuideSlidePanLetter::Update() {
    // Touches then belong to the dialog.
    if (m_Covered) return;
    // The guide gives way as soon as the player touches the screen, and returns when the finger is
    // lifted.
    if (Input::PointerDown()) PauseTimer();
    if (Input::PointerUp()) StartTimer();
}

void GuideSlidePanLetter::ShowLine(const std::vector<Vector2>& pointList) {
    // Hides all lines first, so that a shorter word does not leave the surplus ones of a longer
    // word visible.
    HideLine();
    // Lines join neighbouring points, so four letters need three lines. None are drawn for an
    // empty list or a single point.
    for (int i = 0; i + 1 < std::ssize(pointList); ++i) {
        // Lines are kept and reused, and new ones are made only when a word needs more than any
        // before it.
        if (i >= std::ssize(m_LineList)) {
            Node& line = Instantiate(m_LinePrefab, Content);
            line.SetName(fmt::format("line{}", i));
            m_LineList.emplace_back(line);
        }
        Node& line = *m_LineList[i];
        line.SetActive(true);
        LineSegment& segment = line.GetOrAdd<LineSegment>();
        segment.SetPoints(pointList[i], pointList[i + 1]);
        segment.SetColor(kWhite.WithAlpha(0.8f));
    }
}

void GuideSlidePanLetter::HideLine() {
    for (const Ref<Node>& line : m_LineList) {
        if (line) line->SetActive(false);
    }
}

void GuideSlidePanLetter::RefreshLineDrawUp(bool state) {
    const auto& drawer = LineDrawer::Instance();
    // The drawer or its line may be missing while the scene is closing, and then there is nothing
    // to sort.
    if (!drawer || !drawer->m_LineTool) return;
    if (state) {
        Lift(drawer->m_LineTool, SortLayer::UpUI, 11);
    } else {
        Drop(drawer->m_LineTool);
    }
}

void GuideSlidePanLetter::OnFindLineWordDataShow() {
    const auto& region = WordRegionBase::Instance();
    const auto& guide = GuideCrossModeController::Instance();
    // The event can come from any found word, so it counts only while the guide is running on the
    // first level.
    if (!region || region->IsPlayOldLevel || !guide || !guide->IsRunning() || region->GetGameLevel() != "1") return;
    StartRoutine(NextParaSlideWordGuide());
}

Routine GuideSlidePanLetter::NextParaSlideWordGuide() {
    // Takes the guide down at once, so that the found word can be seen without the mask during the
    // pause.
    Stop();
    co_await Seconds(0.5f);
    // Looked up again after the wait, because the controller may have been destroyed in the
    // meantime.
    if (const auto& guide = GuideCrossModeController::Instance()) guide->ParaGuide();
}

}  // namespace lumi
