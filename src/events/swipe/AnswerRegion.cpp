/*
 * Lays out a level's answers as centred rows of letter slots on a card, and passes finds, hints
 * and repeats on to the slot of the word concerned. `LoadLevel` has to run first: it fills the
 * dictionary through which the other methods look up their slot, and it leaves the region
 * invisible until `ShowEnterAni`. A palette position, shared by loading and finding, decides the
 * colour of each found word.
 */
#include "events/swipe/AnswerRegion.h"

#include "engine/motion/Tweens.h"
#include "engine/scene/Placed.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "events/swipe/PuzzleLineWord.h"
#include "events/swipe/SwipeRules.h"
#include "frame/effects/LineSpaceEffect.h"

namespace lumi::SwipeGame {
namespace {

constexpr float kSlotHeight = 81;
constexpr float kAnswerSpacing = 30;
constexpr float kLineSpacing = 20;
constexpr float kScreenWidth = 1080;
/// From the top of the region to the first row, and below the last row to the card's edge.
constexpr float kRowsTop = 58;
constexpr float kCardBottom = 26;
constexpr float kCardAlpha = 0.94f;

}  // namespace

void AnswerRegion::LoadLevel(const PuzzleLevelHistory& history, std::vector<int> colors, const WordAction& onOpenWord) {
    m_Colors = std::move(colors);
    m_NextColor = 0;
    m_CanvasGroup->SetAlpha(0);
    // The slots are children of the rows and go with them. A row that is already gone is skipped.
    for (auto row = m_puzzleLineParentList.rbegin(); row != m_puzzleLineParentList.rend(); ++row) {
        if (*row) (*row)->Destroy();
    }
    m_puzzleLineParentList.clear();
    m_puzzleLineDic.Clear();

    const SlotLayout layout(history.PuzzleAnswerDic.Keys());
    const float scale = layout.scale;
    const float rowHeight = kSlotHeight * scale;
    for (std::size_t r = 0; r < layout.rows.size(); ++r) {
        const auto& words = layout.rows[r];
        float width = 0;
        for (const std::string& word : words) width += SlotLayout::SlotWidth(word.size()) * scale;
        // Gaps lie only between words. Three slots of 200 at scale 1 take 600 + 2 * 30 = 660, so
        // the row starts at (1080 - 660) / 2 = 210.
        width += kAnswerSpacing * scale * static_cast<float>(words.size() - 1);

        Node& row = m_GridLayout->AddChild("PuzzleLineParent");
        row.SetAnchor(kTop);
        row.SetPivot(kTop);
        row.SetSizeDelta({kScreenWidth, rowHeight});
        // At scale 1 the rows begin at -58, -159 and so on, each 81 + 20 below the one before.
        row.SetAnchoredPosition({0, -kRowsTop - static_cast<float>(r) * (rowHeight + kLineSpacing * scale)});
        m_puzzleLineParentList.emplace_back(row);

        float x = (kScreenWidth - width) / 2;
        for (const std::string& word : words) {
            auto& slot = Instantiate<PuzzleLineWord>(m_PuzzleLineWord, row);
            const float slotWidth = SlotLayout::SlotWidth(word.size());
            slot.GetNode().SetAnchoredPosition({x, 0});
            const PuzzleAnswerData& record = history.PuzzleAnswerDic.At(word);
            // The slot gets its unscaled size along with the scale, while `x` moves on by scaled
            // widths. Only found words draw a colour, in the order of the layout, and later finds
            // carry on from there.
            slot.SetAnswer(record, {slotWidth, kSlotHeight}, scale, false, record.isFind ? NextColor() : 0);
            slot.m_OnOpenWord = onOpenWord;
            m_puzzleLineDic.Add(word, slot);
            x += (slotWidth + kAnswerSpacing) * scale;
        }
    }
    const float rows = static_cast<float>(layout.rows.size());
    const float rowsHeight = rows * rowHeight + (rows - 1) * kLineSpacing * scale;
    // The rows are measured inside the grid, so its own scale is applied before the card is sized.
    // Two rows at scale 1 need 58 + 182 + 26 = 266.
    const float drawn = m_GridLayout->LocalScale().y;
    m_Card->GetNode().SetSizeDelta({1000, (kRowsTop + rowsHeight) * drawn + kCardBottom});
    // `GameComplete` fades the card out. A fade still running would overwrite the alpha set next.
    KillTweens(*m_Card);
    m_Card->SetAlpha(kCardAlpha);
    m_PressWord->SetAnchoredPosition({0, GetNode().AnchoredPosition().y + layout.pressWordY + 80});
}

void AnswerRegion::ShowEnterAni() {
    FadeTo(m_CanvasGroup, 1, 0.4f).SetEase(Ease::InCubic);
}

void AnswerRegion::ShowExitAni() {
    FadeTo(m_CanvasGroup, 0, 0.4f).SetEase(Ease::OutCubic);
}

int AnswerRegion::NextColor() {
    if (m_Colors.empty()) return 0;
    const int color = m_Colors[m_NextColor];
    // Wraps round, so with three colours the fourth word gets the first colour again.
    m_NextColor = (m_NextColor + 1) % m_Colors.size();
    return color;
}

void AnswerRegion::FindAnswer(const std::string& answer) {
    // A word without a slot changes nothing and uses up no colour.
    if (const auto slot = GetPuzzleLineWord(answer)) slot->FindAnswer(NextColor());
}

void AnswerRegion::HintCell(const std::string& answer, int index) {
    if (const auto slot = GetPuzzleLineWord(answer)) slot->HintCell(index);
}

Vector2 AnswerRegion::GetCellPosition(const std::string& answer, int index) const {
    const auto slot = GetPuzzleLineWord(answer);
    // An unknown word yields the region's own position, so the caller still gets a point to aim
    // at.
    return slot ? slot->GetTextPosition(index) : GetNode().Position();
}

Ref<PuzzleLineWord> AnswerRegion::GetPuzzleLineWord(const std::string& answer) const {
    const Ref<PuzzleLineWord>* slot = m_puzzleLineDic.Find(answer);
    return slot ? *slot : Ref<PuzzleLineWord>();
}

void AnswerRegion::ShowAnswerRepeatAni(const std::string& answer) {
    if (const auto slot = GetPuzzleLineWord(answer)) slot->ShowAnswerRepeatAni();
}

// Fades the card and starts the completion animation of each slot that still exists. The effects
// are returned for the caller to carry on with, and their number can be smaller than that of the
// answers.
std::vector<Ref<LineSpaceEffect>> AnswerRegion::GameComplete() {
    FadeTo(m_Card, 0, 0.4f);
    std::vector<Ref<LineSpaceEffect>> lights;
    for (const auto& [word, slot] : m_puzzleLineDic) {
        if (slot) lights.push_back(slot->PlayCompleteAni());
    }
    return lights;
}

}  // namespace lumi::SwipeGame
