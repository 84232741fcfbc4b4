#pragma once

#include <string>
#include <vector>

#include "engine/motion/Tween.h"
#include "engine/scene/Scene.h"

namespace lumi {

class ButtonTouchEffect;
class LetterCell;
class PanLetter;
class Text;
class TextTipPreview;
class Timer;
struct EventInfo;

/// The overlay of the swipe guide: a dark mask with the word's cells, its wheel letters, the wheel, the swipe line and
/// the preview lifted above it, the word to swipe in a tip, and a finger that moves along the letters.
class GuideSlidePanLetter : public Component {
public:
    static constexpr std::string_view TipMessge[3] = {"Swipe the word ", "Great! Swipe the word ",
                                                      "Nice! Swipe the word "};

    void Begin(const std::string& answer, std::vector<Ref<LetterCell>> letterCellList,
               std::vector<Ref<PanLetter>> panLetterList, Ref<TextTipPreview> tipPreview);
    void Stop();
    void PauseTimer();
    void StartTimer();
    void MoveFinger();
    void ShowLine(const std::vector<Vector2>& pointList);
    void HideLine();
    void RefreshLineDrawUp(bool state);

    Ref<Node> Content;
    Ref<Node> Mask;
    Ref<Node> FingerObj;
    Ref<Text> TipText;
    Ref<Node> TipPanel;
    Template m_LinePrefab;
    int Index = 0;

protected:
    void Awake() override;
    void OnDestroy() override { Stop(); }

private:
    void Update() override;
    void OnFindLineWordDataShow();
    Routine NextParaSlideWordGuide();
    /// Lifts what the guide points at above its mask and shows the mask, or puts both back.
    void SetLifted(bool lifted);
    /// A dialog over the guide hides it until the last dialog has closed, so that nothing of it stands out there.
    void OnDialogsChanged();

    Ref<TextTipPreview> m_TipPreview;
    std::vector<Ref<LetterCell>> m_LetterCellList;
    std::vector<Ref<PanLetter>> m_PanLetterList;
    std::vector<Vector2> m_FingerMovePosList;
    std::vector<Ref<Node>> m_LineList;
    Ref<Timer> m_Timer;
    Tween m_FingerDelay;
    Sequence seq;
    bool m_Guiding = false;
    bool m_Covered = false;
};

/// A tip that lifts given objects above a mask, blocks swiping and waits for its button.
class ShowTipGuide : public Component {
public:
    void Begin(std::vector<Ref<Node>> objects, Action callback);

    Ref<ButtonTouchEffect> GotIT;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Confirm();

    std::vector<Ref<Node>> m_RevisionCanvasArray;
    Action m_Callback;
};

/// The crossword's tutorials: the swipe guide of the first level, word by word, and the one-time tip on the bonus
/// word limit. While the swipe guide runs only the guided word counts.
class GuideCrossModeController : public Component, public Published<GuideCrossModeController> {
public:
    static constexpr char FirstLevelSlideWordGuide[] = "CommonMode_IsFirstSlideWordGuide";
    static constexpr char BonusWordLimitGuide[] = "BonusWordLimitGuide";
    static constexpr char SlideWordGuideLevel[] = "1";

    bool CheckFirstLevelGuide(const std::string& levelId) const;
    void ParaGuide();
    /// False when the swiped word must count as wrong.
    bool CheckSwipeWordResult(const std::string& answer) const;
    /// `onClosed` runs when the player has confirmed the tip.
    bool ShowBonusLimitGuide(Action onClosed);
    void EndGuide();
    bool IsRunning() const { return m_IsRuning; }
    /// A tip is waiting for its button.
    bool IsShowingTip() const { return static_cast<bool>(m_Tip); }
    const std::string& GuidedAnswer() const { return m_CurGuideAnswer; }

    Template SlidePanLetterGuidePrefab;
    Template BonusLimitGuidePrefab;
    Ref<Node> ExtralWordBtn;
    Ref<TextTipPreview> TipPreview;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowStartAnimationComplete();

    std::string m_CurGuideLevel;
    bool m_IsRuning = false;
    std::string m_CurGuideAnswer;
    Ref<GuideSlidePanLetter> m_SlidePanletter;
    Ref<ShowTipGuide> m_Tip;
};

void BuildGuideSlidePanLetter(Node& root);
void BuildBonusLimitGuide(Node& root);

}  // namespace lumi
