#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"

namespace lumi {

class Image;
class Text;

/// The bubble that spells what the finger has selected so far. It pops for a right word and shakes for a wrong one.
class TracedWord : public Component {
public:
    /// Stops any pop or shake and empties the bubble.
    void OnLoad();
    void StartShowText(Color color, std::string text);
    void SetText(std::string text);
    /// Ends in `ResetUI`, and then `onDone`.
    void FadeOut(bool isRight, Action onDone = {});
    /// Grows or shrinks `LetterContent`.
    void ShowOrCloseAni(bool state);
    void OnGameComplete();

    Ref<Node> LetterContent;
    /// The coloured backing, which is as wide as its label needs.
    Ref<Image> SwipeLetterTip;
    Ref<Text> TextLabel;

protected:
    virtual void ResetUI();

private:
    Sequence AniTweener;
    Tween m_ShowOrClose;
};

/// Builds an empty bubble, 88 high, under the component's node and fills its fields.
void BuildTracedWord(TracedWord& preview);

}  // namespace lumi
