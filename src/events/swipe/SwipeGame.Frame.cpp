// How the scene frames a level: the titles, the bar and the props come in with it, go with it, and make way for the
// event-complete panel.

#include "events/swipe/SwipeGame.h"
#include "crossword/widgets/MoneyButton.h"
#include "crossword/widgets/PropButton.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/common/EventScene.h"
#include "events/swipe/AnswerRegion.h"
#include "events/swipe/LetterRegion.h"
#include "frame/widgets/ButtonTouchEffect.h"

namespace lumi::SwipeGame {
namespace {

constexpr float kTime = kFrameTime;
constexpr TopBarPlaces kBar = kSwipeTopBar;

}  // namespace

// Gathers the three props so that hiding, entering, completing and leaving treat them alike. The
// dictionary button is left out because it is shown by a rule of its own, once a word is found.
std::vector<Ref<Node>> SwipeGame::PropButtons() const {
    return {m_HintLetterBtn->GetNode(), m_HintCellBtn->GetNode(), m_ChangeLayoutBtn->GetNode()};
}

// Sets the starting values that PlayEnterAni animates from, so it has to run before the first
// level is loaded. The two bar buttons change only their x and keep their y.
void SwipeGame::HideFrame() {
    m_LevelText->SetColor(kWhite.WithAlpha(0));
    m_ThemeGroup->SetAlpha(0);
    m_BottomImage->SetAlpha(0);
    for (const auto& button : PropButtons()) button->SetLocalScale(0);
    m_BackBtn->GetNode().SetAnchoredPosition({kBar.closeOffX, m_BackBtn->GetNode().AnchoredPosition().y});
    m_MoneyButton->GetNode().SetAnchoredPosition({kBar.moneyOffX, m_MoneyButton->GetNode().AnchoredPosition().y});
    m_DictionaryBtn->GetNode().SetLocalScale(0);
    m_GuideMask->SetActive(false);
}

// The state becomes Start before the fades begin, so swipes and props are accepted while the frame
// is still coming in. This also lifts the touch block that LoadLevel set.
void SwipeGame::PlayEnterAni() {
    m_GameState = GameState::Start;
    m_CanvasGroup->SetBlocksRaycasts(true);
    m_SceneAni.Kill();
    m_SceneAni = Sequence(this)
                     .Append(FadeTo(m_LevelText, 1, kTime))
                     .Join(FadeTo(m_ThemeGroup, 1, kTime))
                     .Join(FadeTo(m_BottomImage, 1, kTime));
    for (const auto& button : PropButtons()) m_SceneAni.Join(ScaleTo(button, 1, kTime).SetEase(Ease::OutBack));
    // The back button's place decides for the money button too. PlayCompleteAni moves neither, so
    // they slide in after HideFrame and stay put when the next level enters.
    if (m_BackBtn->GetNode().AnchoredPosition().x < 0) {
        m_SceneAni.Join(MoveXTo(m_BackBtn, Space::Anchored, kBar.closeX, kTime).SetEase(Ease::OutBack))
            .Join(MoveXTo(m_MoneyButton, Space::Anchored, kBar.moneyX, kTime).SetEase(Ease::OutBack));
    }
}

void SwipeGame::PlayCompleteAni() {
    m_SceneAni.Kill();
    m_SceneAni = Sequence(this)
                     .Append(FadeTo(m_LevelText, 0, kTime))
                     .Join(FadeTo(m_ThemeGroup, 0, kTime))
                     .Join(FadeTo(m_BottomImage, 0, kTime));
    for (const auto& button : PropButtons()) m_SceneAni.Join(ScaleTo(button, 0, kTime).SetEase(Ease::InBack));
}

void SwipeGame::PlayExitAni(Action action) {
    m_SceneAni.Kill();
    m_SceneAni = Sequence(this)
                     .Append(FadeTo(m_LevelText, 0, kTime))
                     .Join(FadeTo(m_ThemeGroup, 0, kTime))
                     .Join(MoveXTo(m_BackBtn, Space::Anchored, kBar.closeOffX, kTime).SetEase(Ease::InBack))
                     .Join(MoveXTo(m_MoneyButton, Space::Anchored, kBar.moneyOffX, kTime).SetEase(Ease::InBack))
                     .Join(ScaleTo(m_DictionaryBtn, 0, kTime).SetEase(Ease::InBack));
    // Only a level in play has its wall and slots sent out here. Once PlayCompleteAni has run, the
    // bottom image and the props are already gone.
    if (m_GameState == GameState::Start) {
        m_SceneAni.Join(FadeTo(m_BottomImage, 0, kTime));
        for (const auto& button : PropButtons()) m_SceneAni.Join(ScaleTo(button, 0, kTime).SetEase(Ease::InBack));
        m_AnswerRegion->ShowExitAni();
        m_LetterRegion->ShowExitAni();
    }
    // In Ready no level has come in, so there is nothing further to wait for and the action
    // follows the fades directly.
    if (m_GameState != GameState::Ready) m_SceneAni.AppendInterval(0.5f);
    m_SceneAni.AppendCallback(std::move(action));
}

}  // namespace lumi::SwipeGame
