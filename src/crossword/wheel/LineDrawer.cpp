/*
 * Polls the pointer once a frame and turns its path over the wheel into an ordered list of slots.
 * In an open frame Hold tests the finger against the nearest letter, passes changes to the
 * preview, and ends in BuildPoints, which reports the slots to the wheel and lays out the line.
 * Both callbacks come from Init, and the completion one runs even on frames when the wheel is
 * closed.
 */
#include "crossword/wheel/LineDrawer.h"

#include <fmt/format.h>

#include "crossword/WordRegionBase.h"
#include "crossword/wheel/Pan.h"
#include "crossword/wheel/TextTipPreview.h"
#include "engine/input/Input.h"
#include "engine/ui/LineSegment.h"
#include "frame/audio/AudioModule.h"
#include "frame/bus/EventManager.h"
#include "frame/dialogs/UIManager.h"

namespace lumi {

// A list of n points needs n - 1 segments, so four points use line0 to line2. Hiding all of them
// first drops those left over from a longer line.
void LineTool::ShowLine(const std::vector<Vector2>& pointList) {
    HideLine();
    for (int i = 0; i + 1 < std::ssize(pointList); ++i) {
        if (i >= std::ssize(m_LineList)) {
            Node& line = Instantiate(m_LinePrefab, *this);
            line.SetName(fmt::format("line{}", i));
            m_LineList.emplace_back(line);
        }
        SetImageLine(*m_LineList[i], pointList[i], pointList[i + 1]);
    }
}

void LineTool::HideLine() {
    for (const Ref<Node>& line : m_LineList) {
        if (line) line->SetActive(false);
    }
}

void LineTool::SetImageLine(Node& line, Vector2 onePoint, Vector2 twoPoint) {
    line.SetActive(true);
    LineSegment& segment = line.GetOrAdd<LineSegment>();
    segment.SetPoints(onePoint, twoPoint);
    const auto& region = WordRegionBase::Instance();
    segment.SetColor(region ? region->CurIridelColor : kWhite);
}

void BuildLineSegment(Node& root) {
    root.Add<LineSegment>(26.0f);
}

void LineDrawer::OnDestroy() {
    // Only the current instance is withdrawn, so a drawer that has since taken its place stays
    // published.
    if (Instance() == this) Instance() = nullptr;
}

void LineDrawer::Init(Callback<void(const std::vector<int>&)> onLetterSelected, Action onWordSelectedComplete) {
    m_OnLetterSelected = std::move(onLetterSelected);
    m_OnWordSelectedComplete = std::move(onWordSelectedComplete);
}

void LineDrawer::SetLetterPositions(std::vector<Vector2> positions, Vector2 panPosition) {
    letterPositions = std::move(positions);
    PanPosition = panPosition;
    m_Ring = WheelRules::RingFor(letterPositions, PanPosition, m_Ring);
}

bool LineDrawer::IsOpen() const {
    const auto& region = WordRegionBase::Instance();
    return m_IsCanDrawLine && region && region->CurGameState == GameState::Start && !region->m_IsCustomChecked &&
           !UIManager::Instance().IsOpenDailogOrPanel();
}

void LineDrawer::Update() {
    if (!IsOpen()) return Rest();
    // The screen may have changed shape since the wheel was laid out.
    if (m_Pan && m_Pan->LetterCount() > 0)
        SetLetterPositions(m_Pan->SlotWorldPositions(), m_Pan->CentreWorldPosition());

    if (Input::PointerDown()) {
        RestData();
        m_TextPreview->FadeIn();
    }
    if (Input::PointerHeld()) Hold();
    if (Input::PointerUp() && isDragging) {
        if (m_Selection.Slots().size() == 1) PlaySound("letter_deselect_1");
        // Clearing comes before the event, so listeners find CurrentIndexes empty. The word itself
        // survives in the preview's text, which RestData leaves alone.
        RestData();
        Raise(EventName::GAME_PLAY_CHECK_ANSWER);
        return;
    }
    if (points.size() >= 2 && isDragging) m_LineTool->ShowLine(points);
}

void LineDrawer::Hold() {
    isDragging = true;
    m_TextPreview->SetActive(true);
    mousePoint = Input::PointerWorldPosition();
    const int d = WheelRules::GetNearestPosition(mousePoint, letterPositions);
    if (d >= 0) {
        const float dC = glm::distance(PanPosition, mousePoint);
        const float dL = glm::distance(letterPositions[d], mousePoint);
        // The finger must be closer to the letter than half the gap between neighbours and also
        // inside the band around the letter circle, so crossing the wheel's middle takes nothing.
        if (dL < m_Ring.radius && dC > m_Ring.inner && dC < m_Ring.outer) {
            const std::size_t before = m_Selection.Slots().size();
            switch (m_Selection.Touch(d)) {
                case WheelRules::Selection::Change::Removed:
                    // The sound carries the count before removal: going from three letters to two
                    // plays letter_deselect_3.
                    PlaySound(fmt::format("letter_deselect_{}", before));
                    m_TextPreview->SetIndexes(m_Selection.Slots());
                    AudioModule::Instance().VibrateSeries();
                    break;
                case WheelRules::Selection::Change::Added:
                    // On a swipe's first letter SetIndexes sets the word's colour, so it has to
                    // run before BuildPoints, whose callback paints the masks in that colour.
                    m_TextPreview->SetIndexes(m_Selection.Slots());
                    PlaySound(fmt::format("letter_select_{}", m_Selection.Slots().size()));
                    AudioModule::Instance().VibrateSeries();
                    break;
                case WheelRules::Selection::Change::None:
                    break;
            }
        }
    }
    BuildPoints();
}

void LineDrawer::BuildPoints() {
    const std::vector<int>& slots = m_Selection.Slots();
    m_OnLetterSelected(slots);
    points.clear();
    for (const int slot : slots) {
        if (slot < std::ssize(letterPositions)) points.push_back(letterPositions[slot]);
    }
    // A single letter has a tail to the finger at any distance. From two on, the tail appears only
    // once the finger is at least a ring radius from the last letter, and not at all when every
    // letter is taken: with four of four selected, the line ends at the fourth.
    if (slots.size() == 1) {
        points.push_back(mousePoint);
    } else if (slots.size() >= 2 && !points.empty() && glm::distance(points.back(), mousePoint) >= m_Ring.radius &&
               slots.size() < letterPositions.size()) {
        points.push_back(mousePoint);
    }
}

void LineDrawer::RestData() {
    isDragging = false;
    m_Selection.Clear();
    points.clear();
    if (m_LineTool) m_LineTool->HideLine();
    m_OnWordSelectedComplete();
}

void LineDrawer::Rest() {
    // Read before RestData, which clears both values it depends on.
    const bool busy = isDragging || !m_Selection.Slots().empty();
    RestData();
    // Resetting an idle preview every frame would cut short its pop and shake.
    if (busy && m_TextPreview) m_TextPreview->Rest();
    if (!busy && m_TextPreview && m_TextPreview->GetText().empty()) m_TextPreview->FadeIn();
}

}  // namespace lumi
