// How the scene opens a level, closes, and makes way for the event-complete panel.

#include "events/search/SearchGame.h"
#include "crossword/widgets/MoneyButton.h"
#include "crossword/widgets/PropButton.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/common/ActivityCompletePanel.h"
#include "events/common/EventScene.h"
#include "events/search/AnswerRegion.h"
#include "events/search/LineSpace.h"
#include "frame/audio/AudioModule.h"
#include "frame/widgets/ButtonTouchEffect.h"

namespace lumi::SearchGame {
namespace {

constexpr float kTime = kFrameTime;
constexpr float kTiny = 0.01f;
constexpr TopBarPlaces kBar = kSearchTopBar;

}  // namespace

// The parts that grow and shrink together when a level opens or closes. Completion leaves them at
// full size, because the lines must stay in place to become lights.
std::vector<NodeRef> SearchGame::Regions() const {
    return {m_AnswerRegion, m_LetterRegion, m_LineRegion};
}

std::vector<NodeRef> SearchGame::BottomButtons() const {
    return {m_ShuffleBtn, m_PropHintLetterBtn, m_PropWinnowerBtn, m_PropRocketBtn};
}

void SearchGame::SetTouchable(bool touchable) {
    m_AnswerCanvasGroup->SetBlocksRaycasts(touchable);
    m_LetterCanvasGroup->SetBlocksRaycasts(touchable);
}

// Puts the frame into the state from which GameOpenAni starts. The moves have no duration and are
// completed on the spot, so nothing is left running that could pull against the opening.
void SearchGame::HideFrame() {
    MoveYTo(m_LevelText, Space::Anchored, kBar.levelOffY, 0).Kill(true);
    MoveXTo(m_CloseBtn, Space::Anchored, kBar.closeOffX, 0).Kill(true);
    MoveXTo(m_MoneyButton, Space::Anchored, kBar.moneyOffX, 0).Kill(true);
    m_WordOnlineBtn->GetNode().SetLocalScale(0);
    for (const NodeRef& button : BottomButtons()) button->SetLocalScale(0);
    SetTouchable(false);
}

// Touches are let in 0.1 seconds after the start, while the frame may still be moving. The answer
// words enter once the moves are done, and the prop buttons take their state 0.35 seconds after
// that.
void SearchGame::GameOpenAni() {
    // GameCompleteAni fades these three to nothing, so they must be restored before another level
    // is shown.
    m_AnswerCanvasGroup->SetAlpha(1);
    m_LetterCanvasGroup->SetAlpha(1);
    m_Plate->SetAlpha(1);
    ShowDictionaryButton(m_WordOnlineBtn, !m_LevelHistory.m_FindWordList.empty());

    // An earlier sequence may still be moving the same nodes, and the two would work against each
    // other.
    m_SceneAni.Kill();
    m_SceneAni = Sequence(this)
                     .Append(MoveYTo(m_LevelText, Space::Anchored, kBar.levelY, kTime))
                     .Join(MoveXTo(m_CloseBtn, Space::Anchored, kBar.closeX, kTime).SetEase(Ease::OutBack))
                     .Join(MoveXTo(m_MoneyButton, Space::Anchored, kBar.moneyX, kTime).SetEase(Ease::OutBack));
    for (const NodeRef& region : Regions()) {
        region->SetLocalScale(kTiny);
        m_SceneAni.Join(ScaleTo(region, 1, kTime));
    }
    for (const NodeRef& button : BottomButtons()) m_SceneAni.Join(ScaleTo(button, 1, kTime).SetEase(Ease::OutBack));
    m_SceneAni.AppendCallback({m_AnswerRegion.Get(), &AnswerRegion::PlayEnterAni})
        .InsertCallback(0.1f, {this,
                               [this] {
                                   m_GameState = GameState::Start;
                                   SetTouchable(true);
                                   m_TextPreview->ShowOrCloseAni(true);
                               }})
        .AppendInterval(0.35f)
        .AppendCallback({this, &SearchGame::RefreshPropButtons});
}

// Starts what closing and completing have in common and returns the running sequence. Tweens that
// the caller joins run alongside these, and the caller sets what happens at the end.
Sequence SearchGame::BeginLeaving() {
    // Touches stop at once, before anything moves, so no new drag can begin on a board that is
    // leaving.
    SetTouchable(false);
    m_TextPreview->ShowOrCloseAni(false);
    m_SceneAni.Kill();
    m_SceneAni = Sequence(this).Append(MoveYTo(m_LevelText, Space::Anchored, kBar.levelOffY, kTime));
    for (const NodeRef& button : BottomButtons()) m_SceneAni.Join(ScaleTo(button, 0, kTime).SetEase(Ease::InBack));
    return m_SceneAni;
}

void SearchGame::GameCloseAni() {
    ShowDictionaryButton(m_WordOnlineBtn, false);
    const Sequence closing = BeginLeaving();
    for (const NodeRef& region : Regions()) closing.Join(ScaleTo(region, kTiny, kTime));
    closing.Join(MoveXTo(m_CloseBtn, Space::Anchored, kBar.closeOffX, kTime).SetEase(Ease::InBack))
        .Join(MoveXTo(m_MoneyButton, Space::Anchored, kBar.moneyOffX, kTime).SetEase(Ease::InBack))
        .OnComplete({this, [this] {
                         // The regions are only shrunk to a hundredth by now, so they are switched
                         // off before the event list returns.
                         for (const NodeRef& region : Regions()) region->SetActive(false);
                         ReturnToEventList();
                     }});
}

// The answers, letters and plate fade, but the line region does not: the bars have to be visible
// for ChangeLinesToLights, which waits for the fades to end.
void SearchGame::GameCompleteAni() {
    PlaySound("level_complete_celebrate");
    m_TextPreview->OnGameComplete();
    BeginLeaving()
        .Join(FadeTo(m_AnswerCanvasGroup, 0, kTime))
        .Join(FadeTo(m_LetterCanvasGroup, 0, kTime))
        .Join(FadeTo(m_Plate, 0, kTime))
        .OnComplete({this, &SearchGame::ChangeLinesToLights});
}

void SearchGame::ChangeLinesToLights() {
    m_AnswerRegion->SetActive(false);
    m_LetterRegion->SetActive(false);
    ActivityCompletePanel::LightList lights;
    // Each bar shrinks and gives up its light, and the lights are gathered in the order in which
    // the bars were added.
    for (const auto& line : m_AllLineSpaceList) lights.push_back(line->ChangeToLight());
    // A bar needs 0.4 seconds to shrink and 0.2 to fade, so the panel takes over the lights when
    // the last bar is gone. The list is captured by value because this method has returned by
    // then.
    m_SceneAni =
        Sequence(this).AppendInterval(0.6f).AppendCallback({this, [this, lights] { m_CompletePanel->Show(lights); }});
}

}  // namespace lumi::SearchGame
