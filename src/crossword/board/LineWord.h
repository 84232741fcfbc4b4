#pragma once

#include <string>
#include <vector>

#include "data/levels/AnswerLayout.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Scene.h"

namespace lumi {

class Image;
class LetterCell;
class LineSpaceEffect;
struct EventInfo;

/// One answer on the board: a row or a column of cells on a strip that takes the word's colour once it is found. It
/// knows which of its letters are revealed in the data and which are drawn, and tells the bus of both moments.
class LineWord : public Component {
public:
    void Init(const AnswerInfo& answerInfo, float cellSize, bool isAloneAnswer, bool isMaxAnswer);

    /// The swiped word is this answer.
    void FindThisAnswer();
    /// False, with a log, for a position outside the word.
    bool DealHintLetter(int index);
    void PlayFindLetterAni(int index, bool isUsePropFindShow);
    /// A crossing answer revealed this letter.
    void OnPassiveAppear(int index);
    void SetDataShow();
    void SetShow();
    bool IsAllCellShow() const;

    /// Takes the saved positions of the stored progress and reveals them without a sound or event.
    void RecoverHistoryData(const std::vector<int>& hintList);
    void RecoverSlibingIndex();
    void SetLastWord(bool showAni);
    void RefreshCustomHintState(bool state);
    void RefreshWordFindUI();
    void ShowAloneCellCoin();
    void ShowWordHasFindAni();
    /// Shrinks into the light that the level-complete panel flies away.
    LineSpaceEffect& ChangeToLight();

    Vector2 GetCellPosition(int index) const;
    int CellCount() const { return static_cast<int>(m_allCell.size()); }
    LetterCell* GetCell(int idx) const;
    bool IsContain(const LetterCell* cell) const;
    std::vector<Ref<LetterCell>> GetAllShowLetterCell() const;
    float CellSize() const { return m_cellSize; }
    const AnswerInfo& Info() const { return m_answerInfo; }

    std::string Answer;
    std::vector<int> HintList;
    bool IsShow = false;
    bool IsDataShow = false;
    bool IsHorizontal = false;
    bool IsAloneAnswer = false;
    bool IsMaxAnswer = false;

    Ref<Node> m_RectGrid;
    Ref<Image> m_RectBg;
    Ref<LineSpaceEffect> m_LineEffect;
    Template m_PrefabCell;

protected:
    void OnDestroy() override;

private:
    void Build();
    void OnRecoverAnimate(const EventInfo& info);
    bool Has(int index) const;
    /// The answer is found: its shown cover cells draw their letters over the crossing words.
    void ShowCoverLetters() const;

    std::vector<Ref<LetterCell>> m_allCell;
    AnswerInfo m_answerInfo;
    float m_cellSize = 100;
    Sequence seqAni;
    Tween m_BgFade;
};

void BuildLineWord(Node& root);

}  // namespace lumi
