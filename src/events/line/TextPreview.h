#pragma once

#include "events/common/TracedWord.h"

namespace lumi::LineGame {

/// Above the board: the letters being traced in their bubble, the banner of a hinted word, and otherwise a line that
/// says what to do.
class TextPreview : public TracedWord {
public:
    /// Empties the bubble, and drops the hinted word: it has been found.
    void Reset() {
        m_HintWord.clear();
        OnLoad();
    }
    /// Shows the traced letters in the tracing colour; no letters bring back the line below.
    void SetText(const std::string& text, Color color);
    /// Pops or shakes the bubble, then empties it and brings the banner back.
    void FadeOut(bool isRight);
    /// Shows the banner of the word that a hint is pending for, from now on; none for an empty word.
    void ShowPropHintWordAnser(std::string word);
    void OnGameComplete();

    Ref<Node> WordTipProp;
    Ref<Text> WordTipPropText;
    Ref<Text> GameThemeText;

protected:
    void ResetUI() override;

private:
    void ShowHintBanner();

    std::string m_HintWord;
};

void BuildTextPreview(TextPreview& preview);

}  // namespace lumi::LineGame
