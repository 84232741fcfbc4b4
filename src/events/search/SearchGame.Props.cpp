// The three paid props, and the free turn of the board.

#include "events/search/SearchGame.h"
#include "crossword/widgets/PropButton.h"
#include "engine/motion/Tweens.h"
#include "engine/platform/Random.h"
#include "engine/ui/Text.h"
#include "events/common/EventScene.h"
#include "events/search/AnswerRegion.h"
#include "events/search/LetterCell.h"
#include "events/search/LineSpace.h"
#include "frame/audio/AudioModule.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "services/analytics/AnalyticsManager.h"

namespace lumi::SearchGame {
namespace {

constexpr int kRocketHints = 3;
/// From the middle of the screen to where a flying thing is out of sight.
constexpr float kOffScreen = 1200;
constexpr float kGustTime = 1.5f;
// A square turned by 45 degrees is about 1.41 times as wide, so at two thirds of its size it spans
// 0.94 of its old width and stays within it.
constexpr float kTurningScale = 2.0f / 3;
constexpr float kShrinkTime = 0.1f;

/// Blows a letter off to the right, tumbling about some axis of the unit sphere.
void BlowAway(Node& letter) {
    // The axis has length 1: with z at 0.6, the part lying in the plane has length 0.8. Picking z
    // evenly and scaling the rest by the root spreads the axes evenly over the sphere.
    const float z = Rng().Range(-1.0f, 1.0f);
    const Vector2 tilt = DirectionAt(Rng().Range(0.0f, 360.0f)) * std::sqrt(1 - z * z);
    MoveTo(letter, Space::Anchored, {kOffScreen, Rng().Range(0.0f, 160.0f)}, kGustTime);
    TweenValue(0, 90, kGustTime, {&letter, [&letter, tilt, z](float degrees) {
                                      letter.SetTilt(tilt * degrees);
                                      letter.SetRotation(z * degrees);
                                  }});
    letter.DestroyAfter(kGustTime);
}

}  // namespace

// The conditions are callbacks, so they are evaluated when asked and not when bound. The rocket
// shares the letter hint's condition, as one answer left to hint is enough for it. The turn has no
// such condition and checks the game state itself.
void SearchGame::BindProps() {
    const Callback<bool()> canHint{this, [this] { return IsPlayable() && m_LevelHistory.CheckCanUseHintLetter(); }};
    const Callback<bool()> canWinnow{this, [this] { return IsPlayable() && m_LevelHistory.CheckCanUseWinnower(); }};
    m_PropHintLetterBtn->AddListener(PropType::SearchRandomHint, canHint, {this, &SearchGame::UsePropHintLetter});
    m_PropWinnowerBtn->AddListener(PropType::SearchWinnower, canWinnow, {this, &SearchGame::UsePropWinnower});
    m_PropRocketBtn->AddListener(PropType::SearchRocket, canHint, {this, &SearchGame::UsePropRocket});
    m_ShuffleBtn->AddListener({this, &SearchGame::OnClickShuffleBtn});
}

void SearchGame::RefreshPropButtons() {
    m_PropHintLetterBtn->m_UseBtn->ControllerBtnEnable(m_LevelHistory.CheckCanUseHintLetter());
    m_PropRocketBtn->m_UseBtn->ControllerBtnEnable(m_LevelHistory.CheckCanUseHintLetter());
    m_PropWinnowerBtn->m_UseBtn->ControllerBtnEnable(m_LevelHistory.CheckCanUseWinnower());
}

// A hint gives away a start cell, so every other answer that starts there is hinted with it. If
// CAT is picked and CAR starts in the same cell, the result holds CAT and then CAR. The picked
// answer stays first, which PlayOneHintLetterAni relies on; with nothing left to hint, the result
// is empty.
SearchGame::Hint SearchGame::HintOneLetter() {
    const AnswerHistory* picked = m_LevelHistory.UsePropHintLetter();
    if (!picked) return {};
    Hint hint{*picked};
    for (const std::string& other : GetSameStartPosAnswerList(picked->m_Answer, StartOf(picked->m_Answer))) {
        hint.push_back(*m_LevelHistory.ExtraHintAnswer(other));
    }
    return hint;
}

void SearchGame::UsePropHintLetter() {
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Click_SearchGame_RandomProp);
    // The hint is recorded and saved before it is shown, so it is kept even if the player leaves
    // during the effect.
    const Hint hint = HintOneLetter();
    SaveLevelHistory();
    RefreshPropButtons();
    PlayOneHintLetterAni(hint);
}

void SearchGame::PlayOneHintLetterAni(const Hint& hint) {
    // The hint must hold at least one answer, since at(0) throws on an empty one.
    const IntVector2 pos = StartOf(hint.at(0).m_Answer);
    // A quick player finds the word before the rocket has got round to it.
    if (!OpenHintAt(pos)) return;
    CellAt(pos).HintLetter(true, LineColor(hint.front().m_Color));
    // A cell has one dot, however many hinted words start there; a second one would replace the
    // first in the dictionary and leave it without an owner to remove it.
    if (!m_HintLineSpaceDic.contains(pos)) m_HintLineSpaceDic[pos] = CreateOneLineSpace(hint.front().m_Color, pos);
    for (const AnswerHistory& answer : hint) {
        PlaySound("prop_letter");
        // Each answer gets an effect of its own from the shared cell to its place in the list. The
        // callback keeps a copy of the answer, because the hint may be gone when the effect lands.
        FlyHintEffect(m_HintLetterEffect, m_EffectParent, CellAt(pos).GetNode().Position(),
                      m_AnswerRegion->GetLineWordPos(answer.m_Answer), 0.4f,
                      {this, [this, answer] { m_AnswerRegion->HintAnswer(answer); }});
    }
}

void SearchGame::UsePropRocket() {
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Click_SearchGame_RocketProp);
    // Up to three cells are hinted, which can mean more than three answers when some share a
    // start. The condition is asked before each one, so fewer are gathered when the answers run
    // out.
    std::vector<Hint> hints;
    while (hints.size() < kRocketHints && m_LevelHistory.CheckCanUseHintLetter()) hints.push_back(HintOneLetter());
    SaveLevelHistory();
    RefreshPropButtons();
    StartRoutine(PlayRocketAni(std::move(hints)));
}

// Only replays hints that are already in the history. The list is taken by value, so it lives on
// in the routine across its waits.
Routine SearchGame::PlayRocketAni(std::vector<Hint> hints) {
    PlaySound("rocket_launch");
    Node& rocket = Instantiate(m_RocketEffect, m_EffectParent);
    rocket.SetAnchoredPosition({0, -kOffScreen});
    Sequence(rocket)
        .Append(MoveYTo(rocket, Space::Anchored, 0, 0.5f).SetEase(Ease::OutBack))
        .AppendCallback({this, [] { PlaySound("rocket_explode"); }})
        .Append(MoveYTo(rocket, Space::Anchored, kOffScreen, 0.4f))
        .OnComplete({&rocket, &Node::Destroy});

    // Hints show at about 0.2, 0.5 and 0.8 seconds, around the explosion at 0.5; the rocket is out
    // of sight at 0.9.
    co_await Seconds(0.2f);
    for (const Hint& hint : hints) {
        PlayOneHintLetterAni(hint);
        co_await Seconds(0.3f);
    }
}

void SearchGame::UsePropWinnower() {
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Click_SearchGame_WinnowerProp);
    std::vector<IntVector2> positions = m_LevelHistory.UsePropWinnower();
    SaveLevelHistory();
    RefreshPropButtons();
    StartRoutine(PlayWinnowerAni(std::move(positions)));
}

// The cells are already marked as removed in the history, and this shows it one letter at a time.
// With seven letters the last leaves after 0.7 seconds, and the wind blows on for as long as that
// letter flies.
Routine SearchGame::PlayWinnowerAni(std::vector<IntVector2> positions) {
    PlaySound("prop_winnower");
    const Ref<Node> wind = Instantiate(m_WinnowerEffect, m_EffectParent);
    for (const IntVector2 pos : positions) {
        co_await Seconds(0.1f);
        // A copy in the effect layer flies away, so the cell itself stays in its place on the
        // board.
        Text& copy = CopyLetter(CellAt(pos).RemoveLetter());
        copy.SetColor(kBlack);
        BlowAway(copy.GetNode());
    }
    wind->DestroyAfter(kGustTime);
}

void SearchGame::OnClickShuffleBtn() {
    if (m_GameState != GameState::Start) return;
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Click_SearchGame_Shuffle);
    // The new orientation counts and is saved from the press on, not from the end of the turn.
    m_LevelHistory.TurnForward();
    SaveLevelHistory();

    // A press in the middle of a turn adds to what is left of it.
    m_RemainTurnAngle += 180;
    // The share of the shrinking still to do: 1 at full size, 0.5 at a scale of 5/6 and 0 when
    // already at two thirds. The time is cut by the same share, so the speed stays the same after
    // an interrupted turn.
    const float leftToShrink = std::max(0.0f, (m_ShuffleRect->LocalScale().x - kTurningScale) / (1 - kTurningScale));
    m_Turn.Kill();
    m_Turn = Sequence(this)
                 .Append(ScaleTo(m_ShuffleRect, kTurningScale, leftToShrink * kShrinkTime).SetEase(Ease::Linear))
                 .AppendCallback({this, [] { PlaySound("prop_shuffle"); }})
                 .Append(TweenValue(m_RemainTurnAngle, 0, 0.4f, {this, &SearchGame::ShowTurn}).SetEase(Ease::Linear))
                 .AppendInterval(0.05f)
                 .Append(ScaleTo(m_ShuffleRect, 1, kShrinkTime).SetEase(Ease::Linear));
}

void SearchGame::ShowTurn(float remainTurnAngle) {
    m_RemainTurnAngle = remainTurnAngle;
    // Flipping m_Forward and adding 180 cancel out, so a press never makes the board jump. From
    // rest, 0 becomes 180 + 180, a full circle, and runs down to 180. Pressed again with 90 left,
    // 180 + 90 becomes 0 + 270, the same angle.
    const float angle = 180 * m_LevelHistory.m_Forward + remainTurnAngle;
    m_ShuffleRect->SetRotation(angle);
    // The letters turn against the board by the same angle and so stay upright throughout.
    for (const auto& [pos, cell] : m_AllLetterCellDic) cell->SetTextAngle(-angle);
}

}  // namespace lumi::SearchGame
