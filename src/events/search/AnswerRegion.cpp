/*
 * Lays out the answers of a level in rows and passes finds and hints on to the right word. OnLoad
 * builds the words and m_LineWordDic, which the other methods use to look up or walk them, so it
 * has to run first. The mode kept from OnLoad decides whether a found word shares its letters.
 */
#include "events/search/AnswerRegion.h"

#include "crossword/widgets/MoneyButton.h"
#include "engine/scene/Placed.h"
#include "engine/ui/Layout.h"
#include "frame/util/ExtensionMethod.h"

namespace lumi::SearchGame {
namespace {

constexpr float kAnswerSpacing = 26;
constexpr float kFullScale = 9.0f / 14;
constexpr float kEnterTime = 0.6f;

/// From 1 for a list of up to 25 characters down to a half for one of 105.
float ShrinkFor(std::span<const std::string> words) {
    // A total of 65 is halfway along the range and gives 0.75.
    return Lerp(1.0f, 0.5f, (ExtensionMethod::Total(words, true) - 25) / 80.0f);
}

}  // namespace

void AnswerRegion::OnLoad(const LevelHistory& levelHistory, int mode, const LineWord::ClickAction& clickAnswerAction,
                          MoneyButton& moneyBtn) {
    m_GameState = mode;
    m_MoneyButton = moneyBtn;
    // The map and the old rows are emptied together, so no entry of the last level stays beside
    // the new words.
    m_LineWordDic.Clear();
    ClearTransformChild(m_GridLayout);

    std::vector<std::string> answers = levelHistory.m_AllAnswerDic.Keys();
    ExtensionMethod::Sort(answers, true);
    const float shrink = ShrinkFor(answers);
    // Words and gaps shrink by the same factor, which keeps their proportions.
    const float scale = shrink * kFullScale;
    const float spacing = shrink * kAnswerSpacing;
    const float width = m_GridLayout->GetNode().Size().x;
    m_GridLayout->SetCellSize({width, scale * LineWord::AnswerHeight});

    const auto newRow = [&] { return Make<HorizontalLayout>(m_GridLayout, "Row", LineOptions{.spacing = spacing}); };
    Ref<Node> row = newRow();
    float used = 0;
    for (const std::string& answer : answers) {
        auto& word = Instantiate<LineWord>(m_LineWordPrefab, row);
        word.Init(levelHistory.m_AllAnswerDic.At(answer), mode, clickAnswerAction, scale);
        // The width is read after Init has built the word at its scale. The word therefore starts
        // in the current row and is moved if it does not fit.
        const float needed = word.GetNode().Size().x;
        // The gap before this word is already in `used`. With a width of 900 and a gap of 26, two
        // words of 400 need 826 and fit, while a third starts a new row.
        if (used + needed > width) {
            row = newRow();
            word.GetNode().SetParent(*row, false);
            used = 0;
        }
        used += needed + spacing;
        m_LineWordDic.Add(answer, word);
    }
}

void AnswerRegion::PlayEnterAni() {
    // The time is shared out by letter: a total of 30 gives 0.02 seconds each, so a word of four
    // letters delays the next word by 0.08.
    const float interval = kEnterTime / ExtensionMethod::Total(m_LineWordDic.Keys(), false);
    float delay = 0;
    for (const auto& [answer, word] : m_LineWordDic) {
        word->PlayEnterAni(delay, interval);
        delay += interval * answer.size();
    }
}

void AnswerRegion::FindAnswer(const std::string& answer) {
    const Ref<LineWord>* found = m_LineWordDic.Find(answer);
    if (!found) return;
    (*found)->ShowFindAnswer(*m_MoneyButton);
    if (m_GameState != PuzzleLevel::kHiddenWords) return;
    // The walk includes the found word itself, which has already been told that it was found.
    for (const auto& [other, word] : m_LineWordDic) word->FindNewLetter(**found);
}

void AnswerRegion::HintAnswer(const AnswerHistory& answerHistory) {
    const Ref<LineWord>* word = m_LineWordDic.Find(answerHistory.m_Answer);
    // LineColor falls back to a default colour if the stored text is no colour.
    if (word) (*word)->HintAnswer(LineColor(answerHistory.m_Color));
}

Vector2 AnswerRegion::GetLineWordPos(const std::string& answer) const {
    const Ref<LineWord>* word = m_LineWordDic.Find(answer);
    return word ? (*word)->GetNode().Position() : Vector2(0);
}

}  // namespace lumi::SearchGame
