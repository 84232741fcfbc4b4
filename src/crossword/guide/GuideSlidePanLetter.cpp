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
#include "frame/timer/Timer.h"

namespace lumi {
namespace {

constexpr float kFingerStep = 0.4f;
constexpr float kFingerRepeat = 2.8f;

void Lift(const NodeRef& node, SortLayer layer, int order) {
    if (node) node->GetOrAdd<Canvas>().SetSorting(layer, order);
}

void Drop(const NodeRef& node) {
    if (Canvas* canvas = node ? node->Get<Canvas>() : nullptr) canvas->DestroyComponent();
}

}  // namespace

void GuideSlidePanLetter::Awake() {
    Listen(EventName::GAME_FIND_LETTER_LINEWORD_DATASHOW, this, &GuideSlidePanLetter::OnFindLineWordDataShow);
}

void GuideSlidePanLetter::Begin(const std::string& answer, std::vector<Ref<LetterCell>> letterCellList,
                                std::vector<Ref<PanLetter>> panLetterList, Ref<TextTipPreview> tipPreview) {
    m_LetterCellList = std::move(letterCellList);
    m_PanLetterList = std::move(panLetterList);
    m_TipPreview = std::move(tipPreview);
    Lift(m_TipPreview, SortLayer::UpUI, 10);
    for (const Ref<LetterCell>& cell : m_LetterCellList) Lift(cell, SortLayer::UpUI, 10);
    m_FingerMovePosList.clear();
    for (const Ref<PanLetter>& letter : m_PanLetterList) {
        Lift(letter, SortLayer::UpUI, 12);
        if (letter) m_FingerMovePosList.push_back(letter->GetNode().Position());
    }
    if (const auto& region = WordRegionBase::Instance()) Lift(region->GetPan(), SortLayer::UpUI, 9);

    Content->SetActive(true);
    Mask->SetActive(true);
    TipText->SetText(fmt::format("{}<color=#F1DB13>{}</color>", TipMessge[Index % 3], ToUpper(answer)));
    PauseTimer();
    StartTimer();
    ++Index;
    RefreshLineDrawUp(true);
}

void GuideSlidePanLetter::Stop() {
    if (m_Timer) m_Timer->DestroyComponent();
    m_Timer = nullptr;
    m_FingerDelay.Kill();
    seq.Kill();
    RefreshLineDrawUp(false);
    if (Content) Content->SetActive(false);
    if (Mask) Mask->SetActive(false);
    HideLine();
    if (FingerObj) FingerObj->SetActive(false);
    Drop(m_TipPreview);
    m_TipPreview = nullptr;
    for (const Ref<PanLetter>& letter : m_PanLetterList) Drop(letter);
    if (const auto& region = WordRegionBase::Instance()) Drop(region->GetPan());
    for (const Ref<LetterCell>& cell : m_LetterCellList) Drop(cell);
}

void GuideSlidePanLetter::PauseTimer() {
    if (m_Timer) m_Timer->Pause();
    HideLine();
    seq.Kill();
    if (FingerObj) FingerObj->SetActive(false);
}

void GuideSlidePanLetter::StartTimer() {
    m_FingerDelay.Kill();
    if (Index == 0) {
        MoveFinger();
    } else {
        m_FingerDelay = DelayedCall(0.5f, {this, &GuideSlidePanLetter::MoveFinger});
    }
    if (!m_Timer) {
        Timer& timer = CreateTimer(*this);
        timer.SetTimer(kFingerRepeat, {this, &GuideSlidePanLetter::MoveFinger}, false, Timer::kEndless);
        m_Timer = timer;
    }
    m_Timer->Resume();
    m_Timer->Restart();
    ShowLine(m_FingerMovePosList);
}

void GuideSlidePanLetter::MoveFinger() {
    if (m_FingerMovePosList.empty()) return;
    seq.Kill();
    FingerObj->SetActive(true);
    FingerObj->SetPosition(m_FingerMovePosList.front());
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
    if (Input::PointerDown()) PauseTimer();
    if (Input::PointerUp()) StartTimer();
}

void GuideSlidePanLetter::ShowLine(const std::vector<Vector2>& pointList) {
    HideLine();
    for (int i = 0; i + 1 < std::ssize(pointList); ++i) {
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
    if (!region || region->IsPlayOldLevel || !guide || !guide->IsRunning() || region->GetGameLevel() != "1") return;
    StartRoutine(NextParaSlideWordGuide());
}

Routine GuideSlidePanLetter::NextParaSlideWordGuide() {
    Stop();
    co_await Seconds(0.5f);
    if (const auto& guide = GuideCrossModeController::Instance()) guide->ParaGuide();
}

}  // namespace lumi
