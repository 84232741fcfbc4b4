/*
 * Shows an answer as a row of letters and plays what happens to it. Init decides which letters are
 * hidden and keeps those in a second list. When another word is found, FindNewLetter takes from
 * that list the letters that the other word can supply and flies copies of them over. Finding the
 * word itself empties the list and sends off its coins, whose value is credited before they set
 * out.
 */
#include "events/search/LineWord.h"

#include "crossword/widgets/MoneyButton.h"
#include "data/player/PlayerDataModule.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Layout.h"
#include "events/search/LetterChar.h"
#include "frame/audio/AudioModule.h"
#include "frame/bus/EventManager.h"
#include "frame/widgets/Buttons.h"

namespace lumi::SearchGame {
namespace {

/// The room around a word's letters, both sides together.
constexpr float kOutLine = 60;
constexpr float kJumpTime = 0.5f;

}  // namespace

void LineWord::Init(const AnswerHistory& answerHistory, int mode, ClickAction clickAction, float scale) {
    const std::string& word = answerHistory.m_Answer;
    const bool hidesLetters = mode == PuzzleLevel::kHiddenWords || mode == PuzzleLevel::kCoinLetters;
    const std::string& shown = hidesLetters ? answerHistory.m_ShowAnswer : word;
    m_IsShow = answerHistory.m_IsShow;

    Vector2 size{kOutLine, AnswerHeight};
    for (std::size_t i = 0; i < word.size(); ++i) {
        auto& letter = Instantiate<LetterChar>(m_LetterPrefab, m_TextParent);
        // A mismatch means that the letter is still hidden: with CAT shown as C_T, only the A
        // carries a coin.
        const bool hasCoin = mode == PuzzleLevel::kCoinLetters && shown[i] != word[i];
        letter.SetChar(word[i], shown[i], hasCoin, m_IsShow, answerHistory.m_IsHint, LineColor(answerHistory.m_Color));
        size.x += letter.GetNode().Size().x;
        m_LetterList.emplace_back(letter);
        if (letter.IsHidden()) m_BlankList.emplace_back(letter);
    }
    // The word itself takes the scaled size, while its content keeps the full size and is scaled
    // inside: 300 by 150 at a scale of 0.5 fills 150 by 75.
    GetNode().SetSizeDelta(size * scale);
    m_Reach->Fit(size * scale);
    m_Scaler->SetSizeDelta(size);
    m_Scaler->SetLocalScale(scale);

    m_Background->SetColor(LineColor(answerHistory.m_Color));
    m_Background->SetActive(answerHistory.m_IsHint && !m_IsShow);
    // The state is read at the click, so a word found later starts to answer without being bound
    // again.
    m_Btn->onClick.Add({this, [this, clickAction = std::move(clickAction), word] {
                            if (m_IsShow) clickAction(word);
                        }});
}

void LineWord::PlayEnterAni(float delay, float interval) {
    for (std::size_t i = 0; i < m_LetterList.size(); ++i) m_LetterList[i]->PlayEnterAni(delay + interval * i);
}

void LineWord::HintAnswer(Color color) {
    m_Background->SetColor(color);
    // A hint's effect takes time to arrive, and the word may have been found meanwhile; the pill
    // then stays off.
    m_Background->SetActive(!m_IsShow);
    for (const auto& letter : m_LetterList) letter->HintAnswer(color);
}

void LineWord::ShowFindAnswer(const MoneyButton& moneyButton) {
    m_IsShow = true;
    m_Background->SetActive(false);
    // A found word needs no letters from others, so later finds must send it none.
    m_BlankList.clear();
    std::vector<Ref<LetterChar>> coins;
    for (const auto& letter : m_LetterList) {
        letter->FindAnswer();
        if (letter->HasCoin()) coins.push_back(letter);
    }
    if (coins.empty()) return;

    // The credit comes before the flight and so does not hang on the routine reaching its end; the
    // routine raises the refresh event once the coins are under way.
    PlayerDataModule::Instance().UpdateMoney(static_cast<int>(coins.size()), ResourceType::Reward, false,
                                             AnalyticCoinCart::SearchGameReward);
    PlaySound("coin_collect_start");
    StartRoutine(FlyCoins(std::move(coins), moneyButton.GetCoinIcon().Position()));
}

Routine LineWord::FlyCoins(std::vector<Ref<LetterChar>> coins, Vector2 target) {
    for (const auto& coin : coins) {
        // The factor is the inverse of the word's scale: 2 for a word drawn at half size.
        coin->FlyCoin(1 / m_Scaler->LocalScale().x, target);
        co_await Seconds(0.1f);
    }
    // Three coins leave at 0, 0.1 and 0.2 seconds, and the refresh follows at 0.6.
    co_await Seconds(0.3f);
    Raise(EventName::UI_EVENT_REFRESH_MONEY_NUM);
}

void LineWord::FindNewLetter(const LineWord& found) {
    // The member is emptied first and the loop runs over the old list, so blanks without a match
    // can be put back. A matched blank stays out, and a second word found during its flight sends
    // no second copy.
    for (const auto& blank : std::exchange(m_BlankList, {})) {
        // Two equal blanks both get their copy from the first matching letter of the found word.
        const auto source = std::ranges::find(found.m_LetterList, blank->Char(), &LetterChar::Char);
        if (source == found.m_LetterList.end()) {
            m_BlankList.push_back(blank);
        } else {
            FlyLetterIn(*blank, (*source)->GetNode().Position());
        }
    }
}

void LineWord::FlyLetterIn(LetterChar& blank, Vector2 from) {
    auto& copy = Instantiate<LetterChar>(m_LetterPrefab, m_FlyLetterParent);
    copy.FlyChar(blank.Char());
    copy.GetNode().SetPosition(from);
    copy.GetNode().DestroyAfter(kJumpTime);
    // The jump runs in the fly parent's local space, which is scaled with the word, so the world
    // position has to be converted.
    const Vector2 to = m_FlyLetterParent->InverseTransformPoint(blank.GetNode().Position());
    JumpTo(copy, Space::Local, to, 150, 1, kJumpTime);
    RotateTo(copy, 360, kJumpTime);
    // The blank shows its letter just as the copy is destroyed, since both wait for kJumpTime.
    DelayedCall(kJumpTime, {&blank, &LetterChar::ShowChar});
}

void BuildLineWord(Node& root) {
    auto& word = root.Add<LineWord>();
    root.Add<TouchArea>();
    word.m_Btn = root.Add<Button>();
    word.m_Reach = Make<WordReach>(root, "Reach");
    word.m_Reach->m_Word = root;
    word.m_Scaler = Group(root, "Scaler");
    word.m_Background = skin::Pill(word.m_Scaler, "Background", kWhite).Stretch(-6, 12, -6, 12);
    word.m_TextParent = Make<HorizontalLayout>(word.m_Scaler, "TextParent").Stretch();
    word.m_FlyLetterParent = Group(word.m_Scaler, "FlyLetterParent").Stretch();
    word.m_LetterPrefab = BuildLetterChar;
}

}  // namespace lumi::SearchGame
