/*
 * Builds one answer as a row or column of cells and tracks it through two stages: all letters
 * known in the data, then all letters landed on screen. HintList gathers the known positions from
 * swipes, hints, crossing answers and saved progress, and SetDataShow marks the first stage.
 * PlayFindLetterAni then lands letters one by one, and when the last is in, SetShow marks the
 * second and the strip takes the word's colour. Crossing words share a square through Partner, so
 * a letter landing here may also complete the other word.
 */
#include "crossword/board/LineWord.h"

#include <algorithm>

#include "crossword/WordRegionBase.h"
#include "crossword/board/LetterCell.h"
#include "crossword/level/BoardLayout.h"
#include "engine/core/Log.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Placed.h"
#include "engine/ui/Image.h"
#include "frame/bus/EventManager.h"
#include "frame/effects/LineSpaceEffect.h"
#include "frame/util/ExtensionMethod.h"

namespace lumi {
namespace {

WordRegionBase& Region() {
    return *WordRegionBase::Instance();
}

}  // namespace

void LineWord::Init(const AnswerInfo& answerInfo, float cellSize, bool isAloneAnswer, bool isMaxAnswer) {
    Listen(EventName::GAME_PLAY_RECOVER_WORD_ANIMATION, this, &LineWord::OnRecoverAnimate);
    m_answerInfo = answerInfo;
    m_cellSize = cellSize;
    Answer = answerInfo.answer;
    IsAloneAnswer = isAloneAnswer;
    IsHorizontal = answerInfo.IsHorizontal();
    IsMaxAnswer = isMaxAnswer;
    // Build and the cells' Init read Answer, IsHorizontal and m_cellSize, so these are set first.
    Build();
    m_RectBg->SetColor(kWhite.WithAlpha(0));
}

void LineWord::Build() {
    const float a = m_cellSize;
    const int letters = static_cast<int>(Answer.size());
    const float length = BoardLayout::WordLength(a, letters);
    GetNode().SetSizeDelta(IsHorizontal ? Vector2(length, a) : Vector2(a, length));
    for (int i = 0; i < letters; ++i) {
        auto& cell = Instantiate<LetterCell>(m_PrefabCell, m_RectGrid);
        Node& node = cell.GetNode();
        node.SetAnchor(kTopLeft);
        node.SetPivot(kTopLeft);
        node.SetSizeDelta(Vector2(a));
        // Each step is one cell plus one gap, so cell 2 starts two cells and two gaps along;
        // columns go down, hence the negative y.
        const float step = a * (1 + BoardLayout::SpaceScale) * static_cast<float>(i);
        node.SetAnchoredPosition(IsHorizontal ? Vector2(step, 0) : Vector2(0, -step));
        // With the first letter at (2, 3), letter 2 of a row is at (2, 5) and of a column at (4,
        // 3).
        const IntVector2 position = IsHorizontal
                                        ? IntVector2(m_answerInfo.firstLetterRow, m_answerInfo.firstLetterCol + i)
                                        : IntVector2(m_answerInfo.firstLetterRow + i, m_answerInfo.firstLetterCol);
        cell.Init(*this, i, position, a / LetterCell::kDesignSize, {this, &LineWord::OnPassiveAppear});
        m_allCell.emplace_back(cell);
    }
    HintList.clear();
}

void LineWord::OnDestroy() {
    seqAni.Kill();
    m_BgFade.Kill();
}

bool LineWord::Has(int index) const {
    return std::ranges::find(HintList, index) != HintList.end();
}

void LineWord::FindThisAnswer() {
    SetDataShow();
    for (int i = 0; i < CellCount(); ++i) {
        // Positions must not repeat, because the length of HintList is compared with the letter
        // count to tell when the word is complete.
        if (!Has(i)) HintList.push_back(i);
        m_allCell[i]->FindLetter();
    }
}

bool LineWord::DealHintLetter(int index) {
    if (index < 0 || index >= CellCount()) {
        LogWarning("Hint Error-Bound: {}, index = {}", Answer, index);
        return false;
    }
    if (!Has(index)) HintList.push_back(index);
    m_allCell[index]->FindLetter();
    // Hints alone can finish a word: the fourth distinct position in a four-letter answer
    // completes it without a swipe.
    if (std::ssize(HintList) >= CellCount()) SetDataShow();
    return true;
}

void LineWord::OnPassiveAppear(int index) {
    // A letter already known here raises no event, as when a hint showed it before the crossing
    // word was found.
    if (Has(index)) return;
    HintList.push_back(index);
    if (std::ssize(HintList) >= CellCount()) SetDataShow();
    Raise(EventName::GAME_PLAY_ON_PASSIVE_APPEAR, Params{Answer, index});
}

void LineWord::SetDataShow() {
    if (IsDataShow) return;
    IsDataShow = true;
    Raise(EventName::GAME_FIND_LETTER_LINEWORD_DATASHOW, Ref<LineWord>(this));
}

void LineWord::SetShow() {
    if (IsShow || !IsAllCellShow()) return;
    IsShow = true;
    Raise(EventName::GAME_FIND_LETTER_LINEWORD_SHOW, Ref<LineWord>(this));
}

bool LineWord::IsAllCellShow() const {
    return std::ranges::all_of(m_allCell, [](const Ref<LetterCell>& cell) { return cell && cell->IsShow; });
}

void LineWord::PlayFindLetterAni(int index, [[maybe_unused]] bool isUsePropFindShow) {
    if (index < 0 || index >= CellCount()) {
        LogWarning("Hint Error-Bound: {}, index = {}", Answer, index);
        return;
    }
    LetterCell& cell = *m_allCell[index];
    // The coin has to fly first, since the cell's PlayFindLetterAni sets IsShow and ShowCoinFlyAni
    // then does nothing.
    if (IsAloneAnswer && !Region().IsPlayOldLevel) cell.ShowCoinFlyAni();
    cell.PlayFindLetterAni(false);
    if (IsDataShow) {
        SetShow();
        RefreshWordFindUI();
        GetNode().SetAsLastSibling();
        // This word's strip now lies over the letters of the words it crosses.
        for (const Ref<LetterCell>& each : m_allCell) {
            if (LetterCell* partner = each->Partner()) partner->RefreshLetterEdge();
        }
    }
    LetterCell* partner = cell.Partner();
    // The crossing cell has been marked as shown too, so this landing may be the one that word was
    // waiting for.
    if (partner && partner->m_lineWord && partner->m_lineWord->IsDataShow) {
        partner->m_lineWord->SetShow();
        partner->m_lineWord->RefreshWordFindUI();
    }
}

void LineWord::RefreshWordFindUI() {
    m_RectBg->SetSprite(Region().GetCurIridelSprite(Answer));
    m_BgFade.Kill();
    m_BgFade = FadeTo(m_RectBg, 0.8f, 0.2f);
    const Color color = Region().GetCurIridelColor(Answer);
    ShowCoverLetters();
    for (const Ref<LetterCell>& cell : m_allCell) {
        // A cover cell never reaches that state itself, so it goes through the steps below on each
        // call.
        if (cell->IsWordFindShow()) continue;
        cell->RefreshWordFindUI(color);
        cell->FadeOutBg();
        // The background seen at a crossing is the partner's, so it has to go as well.
        if (LetterCell* partner = cell->Partner(); partner && cell->IsCover()) partner->FadeOutBg();
    }
}

void LineWord::OnRecoverAnimate(const EventInfo& info) {
    const bool* show = info.Value.TryAs<bool>();
    if (!show) return;
    m_RectBg->SetSprite(Region().GetCurIridelSprite(Answer));
    if (!IsShow) return;
    m_BgFade.Kill();
    if (!*show) {
        m_BgFade = FadeTo(m_RectBg, 0, 0.5f);
        return;
    }
    m_BgFade = FadeTo(m_RectBg, 0.8f, 0.2f);
    for (const Ref<LetterCell>& cell : m_allCell) {
        cell->FadeOutBg();
        if (LetterCell* partner = cell->Partner(); partner && cell->IsCover()) partner->FadeOutBg();
    }
}

void LineWord::RecoverHistoryData(const std::vector<int>& hintList) {
    HintList = hintList;
    if (std::ssize(HintList) >= CellCount()) IsShow = IsDataShow = true;
    for (const int index : HintList) {
        if (index >= 0 && index < CellCount()) m_allCell[index]->Recover();
    }
    if (!IsDataShow) return;
    const Color color = Region().GetCurIridelColor(Answer);
    for (const Ref<LetterCell>& cell : m_allCell) {
        if (!cell->IsWordFindShow()) cell->RefreshWordFindUI(color);
    }
    // Comes after Recover, because a cover cell draws its letter only once its IsShow is set. The
    // strip itself waits for OnRecoverAnimate.
    ShowCoverLetters();
}

void LineWord::ShowCoverLetters() const {
    for (const Ref<LetterCell>& cell : m_allCell) cell->ShowCoverLetter();
}

void LineWord::RecoverSlibingIndex() {
    Node* parent = GetNode().Parent();
    // With 12 children under the parent the word goes to index 11, with 40 to index 30; without a
    // parent, to 0.
    GetNode().SetSiblingIndex(std::min(30, parent ? parent->ChildCount() - 1 : 0));
}

void LineWord::SetLastWord(bool showAni) {
    // The squares appear in turn: letter 0 after 0.6 seconds, letter 3 after 1.05.
    for (int i = 0; i < CellCount(); ++i) m_allCell[i]->SetLastOneAnswer(0.6f + 0.15f * static_cast<float>(i), showAni);
}

void LineWord::RefreshCustomHintState(bool state) {
    for (const Ref<LetterCell>& cell : m_allCell) cell->RefreshCustomHintState(state);
}

void LineWord::ShowAloneCellCoin() {
    for (const Ref<LetterCell>& cell : m_allCell) cell->RefreshCoinState(true);
}

void LineWord::ShowWordHasFindAni() {
    seqAni.Kill();
    seqAni = DoShakeLocalPosX(*this, 0.64f, 30, 0.6f);
    for (const Ref<LetterCell>& cell : m_allCell) cell->ShowWordHasFindAni();
}

LineSpaceEffect& LineWord::ChangeToLight() {
    const Color color = Region().GetCurIridelColor(Answer);
    Node& strip = m_RectBg->GetNode();
    const Vector2 size = strip.Size();
    const Vector2 centre = strip.Position();
    // Size and centre are read before the anchors change and then restored; the strip was
    // stretched to its parent and now has to shrink on its own around its centre.
    strip.SetAnchors(kCenter, kCenter);
    strip.SetPivot(kCenter);
    strip.SetSizeDelta(size);
    strip.SetPosition(centre);
    m_LineEffect->GetNode().SetPosition(centre);
    m_BgFade.Kill();
    // Shrinking ends at 0.4 seconds and the fade at 0.6, while the light starts at 0.3, before the
    // strip is gone.
    Sequence(this)
        .Append(SizeTo(strip, {60, 60}, 0.4f))
        .Append(FadeTo(m_RectBg, 0, 0.2f))
        .InsertCallback(0.3f, {this, [this, color] { m_LineEffect->ShowLightParticle(color); }});
    return *m_LineEffect;
}

Vector2 LineWord::GetCellPosition(int index) const {
    // Out of range gives {1, 1}, which looks like a real position, so callers have to check the
    // index themselves.
    if (index < 0 || index >= CellCount()) return {1, 1};
    return m_allCell[index]->m_CellContent->Position();
}

LetterCell* LineWord::GetCell(int idx) const {
    return idx >= 0 && idx < CellCount() ? m_allCell[idx].Get() : nullptr;
}

bool LineWord::IsContain(const LetterCell* cell) const {
    if (!cell) return false;
    // Compares positions, not cells, so the crossing word's cell at a shared square counts too.
    return std::ranges::any_of(m_allCell, [&](const Ref<LetterCell>& own) { return own->V2Index == cell->V2Index; });
}

std::vector<Ref<LetterCell>> LineWord::GetAllShowLetterCell() const {
    std::vector<Ref<LetterCell>> shown;
    for (const Ref<LetterCell>& cell : m_allCell) {
        if (!cell->IsCover()) {
            shown.push_back(cell);
        } else if (LetterCell* partner = cell->Partner()) {
            // This cell belongs to the crossing word, so the list can hold cells of several words,
            // in this word's letter order.
            shown.emplace_back(partner);
        }
    }
    return shown;
}

}  // namespace lumi
