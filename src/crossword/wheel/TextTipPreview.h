#pragma once

#include <string>
#include <vector>

#include "engine/motion/Tween.h"
#include "engine/scene/Scene.h"

namespace lumi {

class Image;
class LineWord;
class Text;

/// The word preview above the wheel: the letters of the swipe in progress on the swipe's colour. Its text is the word
/// that the board judges. It pops for a new word and shakes for any other, and it holds the button lock while a swipe
/// lasts.
class TextTipPreview : public Component, public Published<TextTipPreview> {
public:
    void Load();
    void Rest();
    /// Empty, unscaled and still; frees the buttons.
    void FadeIn();
    void SetActive(bool active);
    /// The wheel's letters in slot order.
    void SetLetterString(const std::string& text);
    void SetIndexes(const std::vector<int>& indexes);
    /// One point for each wheel letter: the centres of the shown characters, then the label's own place.
    std::vector<Vector2> GetLetterWorldPosition();
    void FadeOut(bool isRight, bool isRepeat, bool isExtra, Action callback);
    const std::string& GetText() const;
    void CloseFadeOutAni();

    Ref<CanvasGroup> m_Content;
    Ref<Node> m_BgRect;
    Ref<Image> m_Bg;
    Ref<Text> m_Text;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowText(std::string text);
    void Hide();

    std::string m_text;
    bool isDrawing = false;
    Sequence AniTweener;
};

/// One letter that flies from the preview to a board cell or to the bonus words button.
class FlyLetter : public Component {
public:
    void SetText(char letter);
    /// `path` is the end point and two control points of a cubic curve from where the letter is.
    void FlyLetterAni(std::vector<Vector2> path, float flyTime, float endScale, Action onComplete);

    Ref<Text> m_Text;
    Ref<Image> m_TextBackground;
    Ref<CanvasGroup> m_canvasGroup;

private:
    void OnDestroy() override { sequence.Kill(); }

    Sequence sequence;
};

void BuildTextTipPreview(Node& root);
void BuildFlyLetter(Node& root);

}  // namespace lumi
