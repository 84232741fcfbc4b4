// The three hint props, the free letter, the idle tip and the watch-ad button.

#include <fmt/core.h>

#include "crossword/WordRegionBase.h"
#include "crossword/board/LetterCell.h"
#include "crossword/board/LineWord.h"
#include "crossword/effects/PropEffects.h"
#include "crossword/level/HintPicker.h"
#include "crossword/widgets/PropButton.h"
#include "data/player/PlayerDataModule.h"
#include "data/records/Currency.h"
#include "economy/purchase/PurchaseManager.h"
#include "engine/motion/Tweens.h"
#include "engine/platform/Random.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "frame/audio/AudioModule.h"
#include "frame/bus/EventManager.h"
#include "frame/dialogs/UIManager.h"
#include "frame/game/GameManager.h"
#include "frame/timer/Timer.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "services/ads/AdsWrapper.h"
#include "services/config/FirebaseRemoteConfig.h"

namespace lumi {
namespace {

// Used for both the payment and the coin animation, so the two amounts agree.
int VideoCoins() {
    return FirebaseRemoteConfig::Instance().IsRevampTheEconomy() ? 25 : 30;
}

constexpr float kMaskAlpha = 0.6f;

// Joins the scene name and the prop name with a hyphen, to tell where the coins were spent.
std::string PropPlace(PropType prop) {
    return fmt::format("{}-{}", ActiveSceneName(), NameOf(prop));
}

}  // namespace

// Hints are refused during the opening and closing animations, and when no open word is left.
bool WordRegionBase::CheckCanUseProp() const {
    return CurGameState == GameState::Start && GetNextNeedLinkWord() != nullptr;
}

// Copies the board into plain data, so the picker works without touching the scene. Words are
// listed in the order of m_lineWords, and the picker's choices refer to them by that position.
HintPicker WordRegionBase::BoardForHints() const {
    std::vector<BoardWordState> words;
    for (const auto& [answer, word] : m_lineWords) {
        BoardWordState state{.answer = answer, .hintList = word->HintList};
        for (int i = 0; i < word->CellCount(); ++i) state.cells.push_back(word->GetCell(i)->V2Index);
        words.push_back(std::move(state));
    }
    return HintPicker(std::move(words), m_OverlapLetterCellIntVector2List);
}

// Turns a picker's choice back into a cell. This relies on LineWords giving the same order as
// BoardForHints, so no word may be added or removed between the two calls. A word number out of
// range gives null.
LetterCell* WordRegionBase::CellOf(const CellChoice& choice) const {
    const std::vector<Ref<LineWord>> words = LineWords();
    if (choice.word < 0 || choice.word >= std::ssize(words) || !words[choice.word]) return nullptr;
    return words[choice.word]->GetCell(choice.index);
}

// Only shows a letter that has already been dealt and saved. The word is held as a reference and
// tested when the effect arrives, because it may be gone by then.
void WordRegionBase::PlayPropAni(const Template& effect, LineWord& line, int index) {
    LetterCell* cell = line.GetCell(index);
    if (!cell) return;
    auto& played = Instantiate<UsePropEffect>(effect, m_EffectParent);
    const Ref<LineWord> word = line;
    played.StartAnimation(*cell, {this, [word, index] {
                                      if (word) word->PlayFindLetterAni(index, true);
                                  }});
}

// One effect serves all cells; its callback is given a cell and reveals the letter in the word
// that cell belongs to.
void WordRegionBase::PlayRocketAni(const std::vector<Ref<LetterCell>>& cells) {
    auto& played = Instantiate<RocketPropEffect>(m_RocketPropEffect, m_EffectParent);
    played.StartAnimation(cells, {this, [](const Ref<LetterCell>& cell) {
                                      if (cell) cell->GetLineWord().PlayFindLetterAni(cell->Index, true);
                                  }});
}

// Picks a cell, deals its letter, saves it and only then plays the effect, so a game closed during
// the animation keeps the letter.
void WordRegionBase::UseRandomHint() {
    AnalyticGameSceneUseRandomProp();
    const auto choice = BoardForHints().PickHint(Rng());
    LetterCell* cell = choice ? CellOf(*choice) : nullptr;
    if (!cell) return;
    LineWord& word = cell->GetLineWord();
    const int index = cell->Index;
    // If the word refuses the letter, the method ends before the task is counted or anything is
    // saved.
    if (!word.DealHintLetter(index)) return;
    PlayerDataModule::Instance().UpdateTaskPair(TaskType::DailyTaskHint, 1);
    SaveAnswerWord(word.Answer, index);
    PlaySound("random_prop");
    PlayPropAni(m_RandomPropEffect, word, index);
}

// Opens the selection mode and costs nothing yet: the price is taken in UseCustomHintConfirm once
// a cell is chosen.
void WordRegionBase::UseCustomHint() {
    m_IsCustomChecked = true;
    m_Wall2->SetActive(true);
    m_MaskBtn->SetActive(true);
    m_CancelCustomHintBtn->SetActive(true);
    m_CustomHintBtn->SetActive(false);
    // Moves the board out of Wall and into Wall2, which comes after the mask, so its cells stay
    // bright and can be tapped.
    m_RectParent->SetParent(*m_Wall2, false);
    PauseIdleTimer();
    RefreshCustomHintLineWordsState(true);
    // A fade left from an earlier selection would work against the new one, so it is stopped
    // before the alpha returns to 0.
    KillTweens(m_MaskBtn);
    m_MaskBtn->SetColor(kBlack.WithAlpha(0));
    FadeTo(m_MaskBtn, kMaskAlpha, 0.15f);
    PlaySound("custom_preuse");
    AnalyticGameSceneUseCustomProp();
}

// Undoes the visible changes of UseCustomHint. It leaves m_IsCustomChecked alone, so both callers
// clear that flag themselves.
void WordRegionBase::EndCustomSelection() {
    m_CancelCustomHintBtn->SetActive(false);
    m_MaskBtn->SetActive(false);
    m_Wall2->SetActive(false);
    m_CustomHintBtn->SetActive(true);
    m_RectParent->SetParent(*m_Wall, false);
    if (timer) timer->Resume();
    RefreshCustomHintLineWordsState(false);
}

// Tapping a cell outside the selection mode does nothing. The mode closes before the letter is
// dealt, so a refused letter ends the selection without a charge.
void WordRegionBase::UseCustomHintConfirm(LineWord& lineWord, int index) {
    if (!m_IsCustomChecked) return;
    EndCustomSelection();
    m_IsCustomChecked = false;
    if (CurGameState != GameState::Start || !lineWord.DealHintLetter(index)) return;
    // The letter and its price are stored in the same frame, so neither is ever kept without the other.
    PlayerDataModule& player = PlayerDataModule::Instance();
    // Owned props are used up first. With two in stock, one is taken and the coins stay as they
    // are; with none, the price is paid in coins.
    if (player.GetPropNum(PropType::CustomHint) <= 0) {
        player.UpdateMoney(-PlayerDataModule::GetPropPrice(PropType::CustomHint), ResourceType::Spend, true,
                           PropPlace(PropType::CustomHint));
    } else {
        player.UsePropNum(PropType::CustomHint, ResourceType::Spend, ActiveSceneName(), 1);
    }
    player.UpdateTaskPair(TaskType::DailyTaskBullseye, 1);
    SaveAnswerWord(lineWord.Answer, index);
    PlaySound("custom_use");
    PlayPropAni(m_CustomPropEffect, lineWord, index);
}

void WordRegionBase::CancelCustomHint() {
    EndCustomSelection();
    m_IsCustomChecked = false;
}

// Each chosen cell is dealt and saved on its own, and a refused one is skipped. If one of four
// choices is refused, three letters are saved and animated.
void WordRegionBase::UseRocketHint() {
    HintPicker picker = BoardForHints();
    std::vector<Ref<LetterCell>> cells;
    for (const CellChoice& choice : picker.PickRocket(Rng())) {
        LetterCell* cell = CellOf(choice);
        if (!cell || !cell->GetLineWord().DealHintLetter(cell->Index)) continue;
        SaveAnswerWord(cell->GetLineWord().Answer, cell->Index);
        cells.emplace_back(cell);
    }
    if (!cells.empty()) {
        // Counts once per rocket, not once per letter.
        PlayerDataModule::Instance().UpdateTaskPair(TaskType::DailyTaskRocket, 1);
        PlaySound("rocket_launch");
        PlayRocketAni(cells);
    }
    AnalyticGameSceneUseRocketProp();
}

// The free letter: it follows the steps of the random hint, but counts no task and reveals the
// letter directly, without a prop effect.
void WordRegionBase::RandomHintNoShowMinLineWordCell() {
    const auto choice = BoardForHints().PickFreeLetter(Rng());
    LetterCell* cell = choice ? CellOf(*choice) : nullptr;
    if (!cell) return;
    LineWord& word = cell->GetLineWord();
    const int index = cell->Index;
    if (!word.DealHintLetter(index)) return;
    SaveAnswerWord(word.Answer, index);
    word.PlayFindLetterAni(index, true);
}

void WordRegionBase::RefreshCustomHintLineWordsState(bool state) {
    for (const auto& [answer, word] : m_lineWords) {
        if (word) word->RefreshCustomHintState(state);
    }
}

// Plays the sparkle on the button of the suggested prop. If the suggestion matches none of the
// three props, the effect plays wherever it was last attached.
void WordRegionBase::UseRandomHintTip() {
    Ref<PropButton> button;
    switch (PlayerDataModule::Instance().GetFirstTipProp()) {
        case PropType::RandomHint:
            button = m_RandomBtn;
            break;
        case PropType::CustomHint:
            button = m_CustomHintBtn;
            break;
        case PropType::RocketHint:
            button = m_RocketHintBtn;
            break;
        default:
            break;
    }
    if (m_RandomPropTipEffect) {
        Node& tip = m_RandomPropTipEffect->GetNode();
        if (button) {
            tip.SetParent(button->GetNode(), false);
            tip.SetAnchoredPosition({0, 0});
            // First among the button's children, so the sparkle lies behind the icon and the
            // count.
            tip.SetAsFirstSibling();
        }
        tip.SetActive(true);
        m_RandomPropTipEffect->Play();
    }
    // Stops a wait that is still running, so one tip does not restart the idle timer twice.
    m_TipRoutine.Stop();
    m_TipRoutine = StartRoutine(HintTipRoutine());
}

// The idle timer starts again two seconds after the tip, so tips come back for as long as the
// player stays idle.
Routine WordRegionBase::HintTipRoutine() {
    co_await Seconds(2);
    RestartIdleTimer();
}

// The video button is hidden in the revamped economy or when no video can be offered. The shuffle
// button then sits at 613 instead of 408, filling the gap of 205; its x is kept.
void WordRegionBase::UpdateVideoBtnState() {
    const bool shown =
        !FirebaseRemoteConfig::Instance().IsRevampTheEconomy() && PurchaseManager::Instance().CheckCanShowVideo();
    m_WatchADBtn->SetActive(shown);
    Node& shuffle = m_ShuffleBtn->GetNode();
    shuffle.SetAnchoredPosition({shuffle.AnchoredPosition().x, shown ? 408.0f : 613.0f});
}

// Dims the button to 0.6 while no ad is ready, but does not disable it: a tap then brings the
// message in ClickWatchADReward.
void WordRegionBase::RefreshWathcADBtnState() {
    if (!m_WatchADBtn) return;
    const auto& ads = AdsWrapper::Instance();
    CanvasGroup& group = m_WatchADBtn->GetNode().GetOrAdd<CanvasGroup>();
    group.SetAlpha(ads && ads->IsRewardAdReady() ? 1.0f : 0.6f);
}

// Passes two separate callbacks: OnVideoReward stores the coins and ShowVideoReward plays their
// animation.
void WordRegionBase::ClickWatchADReward() {
    const auto& ads = AdsWrapper::Instance();
    if (ads && ads->IsRewardAdReady()) {
        GameManager::Instance()->ShowVideo({this, &WordRegionBase::OnVideoReward},
                                           {this, &WordRegionBase::ShowVideoReward}, "Game_Screen");
        return;
    }
    ShowToast("Oops! The short video is not ready!");
    RefreshWathcADBtnState();
}

// Pays the coins and counts the task, without any animation. Nothing happens if the button no
// longer exists.
void WordRegionBase::OnVideoReward() {
    if (!m_WatchADBtn) return;
    PlayerDataModule& player = PlayerDataModule::Instance();
    player.UpdateMoney(VideoCoins(), ResourceType::Reward, false, AnalyticCoinCart::AdReward);
    player.UpdateTaskPair(TaskType::DailyTaskAdReward, 1);
}

// Only shows the coins flying from the button. addCoin is false because OnVideoReward stores the
// amount; true would ask for it to be added again.
void WordRegionBase::ShowVideoReward() {
    if (!m_WatchADBtn) return;
    Raise(EventName::UI_EVENT_COIN_ANIMATION, AddCoinInfo{.vector3 = m_WatchADBtn->GetNode().Position(),
                                                          .coin = VideoCoins(),
                                                          .place = std::string(NameOf(AnalyticCoinCart::AdReward)),
                                                          .type = ResourceType::Reward,
                                                          .addCoin = false});
    RefreshWathcADBtnState();
}

}  // namespace lumi
