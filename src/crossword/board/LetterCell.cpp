/*
 * Takes one letter of an answer from hidden to revealed in the data, then to drawn, then to drawn
 * in its found word. FindLetter sets IsDataShow and tells the crossing answer, while
 * PlayFindLetterAni later sets IsShow and draws the letter, so the two flags can differ while a
 * letter is on its way. Where two answers cross, the cover cell passes its drawing to its partner.
 * Init has to run first, because it binds the word, the scale and the cover role that the other
 * methods read.
 */
#include "crossword/board/LetterCell.h"

#include "crossword/WordRegionBase.h"
#include "crossword/board/LineWord.h"
#include "engine/core/Strings.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/bus/EventManager.h"
#include "frame/dialogs/UIManager.h"
#include "frame/util/ExtensionMethod.h"
#include "skin/Pieces.h"

namespace lumi {
namespace {

/// How far the background's lip reaches below the cell, at scale 1.
constexpr float kLip = 5.3f;

}  // namespace

void LetterCell::Init(LineWord& lineWord, int index, IntVector2 intVector2, float mul,
                      Callback<void(int)> onPassiveAppear) {
    Listen(EventName::GAME_PLAY_ONPLAY_CELL_ANIMATION, this, &LetterCell::PlayCellAni);
    OnPassiveAppear = std::move(onPassiveAppear);
    m_lineWord = lineWord;
    Index = index;
    V2Index = intVector2;
    m_Mul = mul;
    // RefreshShowState refuses to leave WordFindShow, so the state is reset directly here, or the
    // call below would do nothing on a cell that had reached it.
    m_ShowState = ShowState::NoShow;

    m_Text->GetNode().SetLocalScale(m_Mul);
    m_Coin->SetLocalScale(m_Mul);
    m_BgImage->GetNode().SetOffsetMin({0, -kLip * m_Mul});

    m_char = lineWord.Answer.at(index);
    m_Text->SetText(ToUpper(std::string(1, m_char)));

    IsShow = IsDataShow = m_IsLastOne = m_ShowsFoundLetters = false;
    m_SquareIamge->SetActive(false);
    m_CellContent->SetLocalScale(0);

    WordRegionBase& region = *WordRegionBase::Instance();
    region.AddLetterCellList(*this);
    // Settled once, here, so the order in which words are built decides which of two crossing
    // cells is the cover.
    m_IsCover = region.CheckIsOverlapIntVector2(V2Index);
    m_CellContent->SetActive(!m_IsCover);

    m_SquareIamge->SetColor(ThemeTextColor());
    RefreshShowState(ShowState::NoShow);
    RefreshCoinState(false);
}

void LetterCell::Start() {
    m_CellBtn->onClick.Add({this, &LetterCell::OnCellClick});
    m_CanvasGroup = GetNode().GetOrAdd<CanvasGroup>();
    m_CanvasGroup->SetAlpha(1);
}

void LetterCell::OnDestroy() {
    m_sequence.Kill();
}

bool LetterCell::IsFirstTheme() const {
    const auto& region = WordRegionBase::Instance();
    return !region || !region->CurGameScenery() || region->CurGameScenery()->themeId == 0;
}

LetterCell* LetterCell::Partner() const {
    const auto& region = WordRegionBase::Instance();
    return region ? region->GetCoverLetterCell(this) : nullptr;
}

void LetterCell::RefreshShowState(ShowState state) {
    // A cover cell never changes state, a letter that has not landed cannot take the found look,
    // and the found look is final until Init.
    if (m_IsCover || (state == ShowState::WordFindShow && !IsShow) || m_ShowState == ShowState::WordFindShow) return;
    m_ShowState = state;
    switch (state) {
        case ShowState::NoShow:
            m_Text->SetActive(false);
            m_ShowImage->SetActive(false);
            m_BgImage->SetColor(IsFirstTheme() ? FirstThemeBgColor : SecondThemeBgColor);
            m_Edge->SetColor(IsFirstTheme() ? FirstThemeEdgeColor : SecondThemeEdgeColor);
            break;
        case ShowState::SelfShow:
            m_Text->SetActive(true);
            m_Text->SetStyle(m_Text->Style().Colored(ThemeTextColor()).Edged(kClear));
            m_ShowImage->SetActive(false);
            break;
        case ShowState::WordFindShow:
            m_Text->SetActive(true);
            // The strip's colour comes from m_ShowImage, so RefreshWordFindUI must set it before
            // asking for this state.
            ShowFoundLetters(m_ShowImage->GetColor());
            m_ShowImage->SetActive(true);
            m_SquareIamge->SetActive(false);
            break;
    }
}

void LetterCell::RefreshCoinState(bool state) {
    KillTweens(m_Coin);
    if (state && !IsDataShow && !IsShow) {
        m_Coin->SetActive(true);
        m_Coin->SetLocalScale(0);
        ScaleTo(m_Coin, m_Mul, 0.35f);
    } else {
        m_Coin->SetActive(false);
    }
}

void LetterCell::PlayFindLetterAni(bool isRecover) {
    IsShow = true;
    if (!isRecover) Raise(EventName::GAME_FIND_LETTER_SHOW, V2Index);
    LetterCell* partner = Partner();
    // Both cells count the letter as drawn, so either word can find itself complete, though only
    // the visible cell draws it.
    if (partner) partner->IsShow = true;
    LetterCell& shown = m_IsCover && partner ? *partner : *this;
    shown.RefreshShowState(ShowState::SelfShow);
    if (!isRecover) {
        // The letter pops as it lands.
        Node& label = shown.m_Text->GetNode();
        KillTweens(label);
        // At a cell scale of 0.5 the label starts at 0.625 and settles back to 0.5.
        label.SetLocalScale(shown.m_Mul * 1.25f);
        ScaleTo(label, shown.m_Mul, 0.2f).SetEase(Ease::OutBack);
    }
}

void LetterCell::Recover() {
    // Set directly instead of through RevealData, so restoring progress pays no coin.
    IsDataShow = true;
    PlayFindLetterAni(true);
    RefreshCoinState(false);
}

void LetterCell::FindLetter() {
    RevealData();
    // The partner's callback adds the letter to the other word's HintList. It does not call
    // FindLetter again, so the two cells cannot bounce the reveal between them.
    if (LetterCell* partner = Partner()) {
        partner->RevealData();
        partner->OnPassiveAppear(partner->Index);
    }
}

void LetterCell::RevealData() {
    // The exchange returns the old flag, so revealing a letter again, as when a hinted word is
    // later found, pays nothing twice.
    if (std::exchange(IsDataShow, true)) return;
    // In the frame that stores the letter: a kill while it flies keeps the coin.
    if (m_lineWord && m_lineWord->IsAloneAnswer) WordRegionBase::Instance()->PayAloneCoin();
}

void LetterCell::RefreshWordFindUI(Color color) {
    LetterCell* partner = Partner();
    LetterCell& target = m_IsCover && partner ? *partner : *this;
    target.m_ShowImage->SetColor(color.WithAlpha(0.8f));
    target.RefreshShowState(ShowState::WordFindShow);
}

void LetterCell::FadeOutBg() {
    // The word's strip in LineWord takes over the colour, so the cell's own background goes at
    // once and its coloured image fades away.
    m_BgImage->SetActive(false);
    KillTweens(m_ShowImage);
    FadeTo(m_ShowImage, 0, 0.2f).OnComplete({this, [this] { m_ShowImage->SetActive(false); }});
}

void LetterCell::ShowWordHasFindAni() {
    // The cells this word draws move with the word itself; at a crossing the visible cell belongs
    // to the other word and needs its own shake.
    if (!m_IsCover) return;
    if (LetterCell* partner = Partner()) DoShakeLocalPosX(*partner, 0.64f, 30, 0.6f);
}

void LetterCell::ShowCoinFlyAni() {
    // This works only between the reveal and the landing, so it must be called before
    // PlayFindLetterAni sets IsShow.
    if (!IsDataShow || IsShow) return;
    m_Coin->SetActive(false);
    WordRegionBase::Instance()->FlyMoney(m_Coin->Position(), m_Mul);
}

void LetterCell::RefreshCustomHintState(bool state) {
    if (state && !IsDataShow) {
        m_SquareIamge->SetActive(true);
        m_SquareIamge->SetAlpha(1);
    } else if (!m_IsLastOne) {
        m_SquareIamge->SetActive(false);
    }
}

void LetterCell::SetLastOneAnswer(float interval, bool showAni) {
    m_IsLastOne = true;
    if (!showAni) return ShowLastSquare();
    StartRoutine(ShowLastEffect(interval));
}

Routine LetterCell::ShowLastEffect(float interval) {
    co_await Seconds(interval);
    ShowLastSquare();
    if (!m_LastEffectPrefab) co_return;
    Node& burst = Instantiate(m_LastEffectPrefab, *this);
    burst.SetLocalScale(m_Mul);
    burst.DestroyAfter(1);
}

void LetterCell::ShowLastSquare() {
    if (!m_IsLastOne || m_ShowState == ShowState::WordFindShow) return;
    m_SquareIamge->SetAlpha(0);
    m_SquareIamge->SetActive(true);
    FadeTo(m_SquareIamge, 1, 0.1f);
}

void LetterCell::ShowCoverLetter() {
    if (!m_IsCover || !IsShow) return;
    // Its scale is left to the board's opening, which reaches this cell with its partner.
    m_CellContent->SetActive(true);
    for (const NodeRef& part : {NodeRef(m_BgImage), NodeRef(m_ShowImage), NodeRef(m_SquareIamge), NodeRef(m_Coin)}) {
        part->SetActive(false);
    }
    // Taps go on to the visible cell below.
    if (Node* touch = m_CellContent->Find("Touch")) touch->SetActive(false);
    m_Text->SetActive(true);
    const auto& region = WordRegionBase::Instance();
    ShowFoundLetters(region ? region->GetCurIridelColor(m_lineWord->Answer) : kWhite);
}

// For a colour channel of 1 the ground comes to 0.8 + 0.2 * 0.502, about 0.9, and
// RefreshLetterEdge passes that to LettersOn.
void LetterCell::ShowFoundLetters(Color word) {
    // The strip lies at 0.8 over the picture; a picture's middle grey stands for what shows through.
    m_FoundGround = word * 0.8f + Color::Hex(0x808080) * 0.2f;
    m_ShowsFoundLetters = true;
    RefreshLetterEdge();
    if (LetterCell* partner = Partner()) partner->RefreshLetterEdge();
}

bool LetterCell::LiesUnderPartner() const {
    const LetterCell* partner = Partner();
    if (!partner || !partner->m_lineWord || !partner->m_lineWord->IsShow || !m_lineWord) return false;
    // Later siblings are drawn over earlier ones; comparing the two indices assumes that both
    // words share a parent.
    return partner->m_lineWord->GetNode().SiblingIndex() > m_lineWord->GetNode().SiblingIndex();
}

void LetterCell::RefreshLetterEdge() {
    if (!m_ShowsFoundLetters) return m_Text->SetStyle(m_Text->Style().Edged(kClear));
    // A letter under the strip of a word that crosses it keeps no edge, or the edge would show through around the
    // letter on top.
    const TextStyle style = skin::LettersOn(m_Text->Style(), m_FoundGround);
    m_Text->SetStyle(LiesUnderPartner() ? style.Edged(kClear) : style);
}

void LetterCell::SetShowImageColor(Color color) {
    m_ShowImage->SetColor(color.WithAlpha(0.8f));
}

void LetterCell::ClearTween() {
    m_sequence.Kill();
    m_sequence = {};
}

void LetterCell::PlayCellAni(const EventInfo& info) {
    if (info.ValueList.size() < 2 || IsDoomed()) return;
    const IntVector2* position = info.ValueList[0].TryAs<IntVector2>();
    const bool* show = info.ValueList[1].TryAs<bool>();
    // The event goes to each listening cell, and only those at the given position answer it, both
    // of them at a crossing.
    if (!position || !show || *position != V2Index) return;
    m_sequence.Kill();
    const float to = *show ? 1.0f : 0.0f;
    m_sequence = Sequence(this);
    m_sequence.Append(ScaleTo(m_CellContent, to, 0.2f));
    // Inserted at 0, the fade runs alongside the scaling. The canvas group is not set until Start
    // has run.
    if (m_CanvasGroup) m_sequence.Insert(0, FadeTo(m_CanvasGroup, to, 0.2f));
}

void LetterCell::OnCellClick() {
    if (m_IsCover) return;
    WordRegionBase& region = *WordRegionBase::Instance();
    if (!region.m_IsCustomChecked) {
        const LetterCell* partner = Partner();
        // Outside custom hints a tap looks up a word: this cell's own if it is revealed, otherwise
        // the crossing one.
        if (m_lineWord->IsDataShow) return region.OpenDictionary(m_lineWord->Answer);
        if (partner && partner->m_lineWord->IsDataShow) region.OpenDictionary(partner->m_lineWord->Answer);
        return;
    }
    if (!IsDataShow) region.UseCustomHintConfirm(*m_lineWord, Index);
}

}  // namespace lumi
