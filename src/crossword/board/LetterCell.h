#pragma once

#include "engine/core/Color.h"
#include "engine/draw/Sprite.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Scene.h"
#include "frame/grid/IntVector2.h"

namespace lumi {

class Button;
class Image;
class LineWord;
class Text;
struct EventInfo;

/// How a cell is drawn.
enum class ShowState { NoShow = 0, SelfShow = 1, WordFindShow = 2 };

/// One square of the board: one letter of one answer. Where two answers cross each has its own cell there; the one
/// registered second is the cover cell. It hands every visible change to its partner and shows nothing of its own,
/// until its answer is found and its letter is shown: then it draws that letter over its partner, in its word's
/// strip (`ShowCoverLetter`).
class LetterCell : public Component {
public:
    /// The size of a cell at scale 1.
    static constexpr float kDesignSize = 180;

    void Init(LineWord& lineWord, int index, IntVector2 intVector2, float mul, Callback<void(int)> onPassiveAppear);

    void RefreshShowState(ShowState state);
    void RefreshCoinState(bool state);
    /// The letter lands and is drawn.
    void PlayFindLetterAni(bool isRecover);
    /// Revealed and drawn at once, from saved progress.
    void Recover();
    /// Revealed in the data; tells the crossing answer.
    void FindLetter();
    void RefreshWordFindUI(Color color);
    void FadeOutBg();
    bool IsWordFindShow() const { return m_ShowState == ShowState::WordFindShow; }
    void ShowWordHasFindAni();
    /// The coin of an alone-answer letter, paid as the letter was revealed, flies as it lands.
    void ShowCoinFlyAni();
    void RefreshCustomHintState(bool state);
    void SetLastOneAnswer(float interval, bool showAni);
    void SetShowImageColor(Color color);
    /// On a shown cover cell of a found answer: its own letter, drawn with its word's strip, which lies over the
    /// crossing word's cell. Any other cell stays as it is.
    void ShowCoverLetter();
    void ClearTween();

    LineWord& GetLineWord() const { return *m_lineWord; }
    float Mul() const { return m_Mul; }
    char Char() const { return m_char; }
    bool IsCover() const { return m_IsCover; }
    /// Gives the letter its edge, or takes it away, as its colour and the word drawn over it ask.
    void RefreshLetterEdge();
    ShowState State() const { return m_ShowState; }
    /// At a crossing, the other cell at this position.
    LetterCell* Partner() const;

    int Index = 0;
    IntVector2 V2Index;
    bool IsShow = false;
    bool IsDataShow = false;

    Ref<Text> m_Text;
    Ref<Node> m_CellContent;
    Ref<Image> m_BgImage;
    /// The rim of the background, which keeps the cell in sight on a backdrop as pale or as dark as the cell itself.
    Ref<Image> m_Edge;
    Ref<Button> m_CellBtn;
    Ref<Image> m_ShowImage;
    Ref<Image> m_SquareIamge;
    Ref<Node> m_Coin;
    Template m_LastEffectPrefab;
    Color FirstThemeTextColor = Color::Hex(0x1a1f33);
    Color SecondThemeTextColor = kWhite;
    Color FirstThemeBgColor = kWhite;
    Color SecondThemeBgColor = kWhite;
    Color FirstThemeEdgeColor = kWhite;
    Color SecondThemeEdgeColor = kWhite;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool IsFirstTheme() const;
    Color ThemeTextColor() const { return IsFirstTheme() ? FirstThemeTextColor : SecondThemeTextColor; }
    void ShowFoundLetters(Color word);
    /// Whether the word that crosses this one here is found and drawn over it.
    bool LiesUnderPartner() const;
    void RevealData();
    void ShowLastSquare();
    Routine ShowLastEffect(float interval);
    void PlayCellAni(const EventInfo& info);
    void OnCellClick();

    ShowState m_ShowState = ShowState::NoShow;
    Ref<LineWord> m_lineWord;
    float m_Mul = 1;
    char m_char = ' ';
    Callback<void(int)> OnPassiveAppear;
    bool m_IsCover = false;
    bool m_IsLastOne = false;
    bool m_ShowsFoundLetters = false;
    /// What a found word's letters stand on: its strip over the picture.
    Color m_FoundGround = kWhite;
    Ref<CanvasGroup> m_CanvasGroup;
    Sequence m_sequence;

    friend class LineWord;
};

void BuildLetterCell(Node& root);

}  // namespace lumi
