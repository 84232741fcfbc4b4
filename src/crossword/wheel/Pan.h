#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Scene.h"

namespace lumi {

class Button;
class ButtonTouchEffect;
class Image;
class LineWord;
class Text;
class TextTipPreview;

/// One letter on the wheel.
class PanLetter : public Component {
public:
    void SetText(char letter, Vector2 localPosition);
    /// Along a curve to another slot.
    void Move(Vector2 target);
    void ShowMask(bool isShow);
    void SetTextColor(Color color);
    void SetBackgroundColor(Color color);
    char Letter() const { return m_Letter; }

    Ref<Text> m_Text;
    Ref<Image> m_TextBackground;
    Color FirstThemeTextColor = Color::Hex(0x1a1f33);
    Color SecondThemeTextColor = kWhite;
    Color HideBackgroundColor = kWhite.WithAlpha(0);

private:
    void OnDestroy() override { s.Kill(); }

    char m_Letter = ' ';
    Vector2 m_localPosition{0};
    Tween s;
};

/// The circular letter wheel: it places the level's letters on a circle in an order kept per letter string, shuffles
/// them, masks those a swipe has selected, and flies a judged word's letters to the board or to the bonus button.
class Pan : public Component {
public:
    void Load(const std::string& letterString);
    void DoScale(bool isLargen, float time);
    void Shuffle();
    /// A tap that selected no word; the fifth in a row shows how to play.
    void ClickNoUseSafe();
    void OnLetterSelected(const std::vector<int>& slots);
    void OnWordSelectedCompleted();
    void RefreshLetterMask(bool state);
    void HideLineAndLetterMask();
    Routine FlyAnswer(Ref<Node> parent, std::vector<Vector2> positions, Ref<LineWord> lineWord, float flyTime);
    Routine FlyExtra(Ref<Node> parent, std::vector<Vector2> positions, Ref<Node> target, std::string extra,
                     float flyTime, Action onComplete);
    /// For each character, the first wheel letter that carries it.
    std::vector<Ref<PanLetter>> GetAnswerPanLetter(std::string_view letters) const;
    Vector2 GetLetterWorldPositon(const PanLetter& letter) const;

    std::vector<int> GetHistorySequence();
    void SetHistorySequence(const std::vector<int>& list);
    std::vector<int> CreateNewSequence(const std::vector<int>* oldList);
    void GetPanWord();
    void ClearData();

    /// The world position of each slot, as the screen stands now.
    std::vector<Vector2> SlotWorldPositions() const;
    Vector2 CentreWorldPosition() const { return GetNode().Position(); }
    int LetterCount() const { return m_letterNum; }
    const std::vector<Ref<PanLetter>>& Letters() const { return m_letterTexts; }

    Ref<Node> m_LetterParent;
    Ref<TextTipPreview> m_TextPreview;
    Ref<ButtonTouchEffect> m_ShuffleBtn;
    Ref<Button> m_PanParentBtn;
    Ref<Image> m_PanBackground;
    Template m_PrefabLetter;
    Template m_PrefabFlyAnswerLetter;
    Template m_PrefabFlyExtraLetter;
    Color FirstThemeBgColor = kWhite.WithAlpha(0.72f);
    Color SecondThemeBgColor = Color::Hex(0x16284a, 0.55f);

    int ClickNoUseSafeNum = 0;

protected:
    void Start() override;
    void OnDestroy() override { sequence.Kill(); }

private:
    void OnWheelTapped();
    Node& NewFlyLetter(const Template& prefab, const Ref<Node>& parent, Vector2 position, char letter);

    int m_letterNum = 0;
    std::string m_letterString;
    std::vector<int> m_sequenceList;
    std::vector<Vector2> m_letterLocalPositions;
    std::vector<Ref<PanLetter>> m_letterTexts;
    float radius = 215;
    float scale = 1;
    Sequence sequence;
};

void BuildPanLetter(Node& root);

}  // namespace lumi
